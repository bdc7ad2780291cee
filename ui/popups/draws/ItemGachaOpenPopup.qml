import QtQuick
import Varnok

// The items of a box: first the closed box, then the grid that fills as it opens.
Dialog {
    title: Texts.ex(TextId.DrawResult)
    dark: true
    panelWidth: 1220
    panelHeight: 640

    Item {
        id: boxCloseRoot

        anchors.fill: parent

        Picture {
            anchors.centerIn: gachaBoxImage
            width: 420
            height: 420
            sprite: "Kit/Rays"
        }
        Picture {
            id: gachaBoxImage

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -30
            width: 240
            height: 240
            fillMode: Picture.Fit
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: gachaBoxImage.y + gachaBoxImage.height + 40
            width: 480
            centered: true
            style: Theme.heading
            text: Texts.ex(TextId.TapToOpen)
        }
        Tappable {
            id: openBoxButton

            anchors.fill: parent
        }
    }
    Item {
        id: boxOpenRoot

        anchors.fill: parent
        visible: false

        // As large as the whole draw from its first cell on, so that no cell moves as the others come, and in the
        // middle of the room above the buttons: one item stands alone at the centre, a few make a row.
        Grid {
            id: itemGridRoot

            property int cellCount: 0
            property real cellSize: 120
            readonly property int usedColumns: Math.min(cellCount, columns)
            readonly property int usedRows: Math.ceil(cellCount / columns)
            readonly property real room: parent.height - (_buttons.shown ? _buttons.height + Theme.gap : 0)

            x: (parent.width - width) / 2
            y: Math.max(0, (room - height) / 2)
            width: Math.max(0, usedColumns * cellSize + (usedColumns - 1) * columnSpacing)
            height: Math.max(0, 2 * topPadding + usedRows * cellSize + (usedRows - 1) * rowSpacing)
            columns: 5
            columnSpacing: 50
            rowSpacing: 80
        }
        Row {
            id: _buttons

            readonly property bool shown: rePurchaseRoot.visible || rePurchaseRoot_rate5.visible

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: 24

            FaceButton {
                id: rePurchaseRoot

                width: 240
                height: 64
                face: Theme.goldFace

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        maxWidth: 110
                        style: Theme.button
                        color: rePurchaseRoot.captionColor
                        text: Texts.ex(TextId.DrawAgain)
                    }
                    Icon {
                        id: repurchasePriceTypeImage

                        anchors.verticalCenter: parent.verticalCenter
                        size: 28
                    }
                    Label {
                        id: repurchasePriceTypeText

                        anchors.verticalCenter: parent.verticalCenter
                        maxWidth: 80
                        style: Theme.button
                        color: rePurchaseRoot.captionColor
                    }
                }
            }
            FaceButton {
                id: rePurchaseRoot_rate5

                width: 280
                height: 64
                face: Theme.redFace

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        maxWidth: 130
                        style: Theme.button
                        text: Texts.ex(TextId.DrawTenAgain)
                    }
                    Icon {
                        id: repurchasePriceTypeImage_rate5

                        anchors.verticalCenter: parent.verticalCenter
                        size: 28
                    }
                    Label {
                        id: repurchasePriceTypeText_rate5

                        anchors.verticalCenter: parent.verticalCenter
                        maxWidth: 90
                        style: Theme.button
                    }
                }
            }
        }
    }
}
