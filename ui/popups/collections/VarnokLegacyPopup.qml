import QtQuick
import Varnok

Dialog {
    id: _popup

    property bool wideGrid: false
    property int gainCount: 0

    // As wide as its name needs at the size that every tab uses, so that a long name is not set smaller.
    component LegacyTab: Tab {
        width: Math.max(130, _name.implicitWidth + 28)

        Label {
            id: _name

            visible: false
            style: Theme.button
            size: 19
            text: parent.text
        }
    }

    title: Texts.ex(TextId.LegacyTitle)
    panelWidth: 1180
    panelHeight: 640

    GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
        // It shrinks rather than run over the tabs.
        maxWidth: parent.width - _tabs.width - Theme.gap
        visible: !rateRoot.visible
        y: -4
    }
    Item {
        anchors.fill: parent
        visible: !gainRoot.visible && !rateRoot.visible

        Row {
            id: _tabs

            spacing: 4

            LegacyTab {
                id: legacyTypeButton0
                text: Texts.ex(TextId.LegacyGold)
            }
            LegacyTab {
                id: legacyTypeButton1
                text: Texts.ex(TextId.LegacyTraining)
            }
            LegacyTab {
                id: legacyTypeButton2
                text: Texts.ex(TextId.LegacyGem)
            }
            LegacyTab {
                id: legacyTypeButton3
                text: Texts.ex(TextId.LegacyRift)
            }
        }
        Inset {
            anchors.fill: parent
            anchors.topMargin: 60
            anchors.bottomMargin: 90
            paper: true

            ScrollGrid {
                id: legacyRoot

                anchors.fill: parent
                anchors.margins: Theme.gap
                columns: 2
            }
        }
        // The passive of a tapped row, over its neighbour for two seconds.
        Picture {
            id: legacyExplain

            // The tapped row is above it, or below it at the foot of the list; the tail points at its mark.
            property bool pointsUp: true

            width: 500
            height: 84
            visible: false
            sprite: "Battle/Hint"

            Picture {
                x: 34
                y: legacyExplain.pointsUp ? 7 - height : legacyExplain.height - 7
                rotation: legacyExplain.pointsUp ? 180 : 0
                sprite: "Battle/HintTail"
            }

            Label {
                id: legacyExplainText

                anchors.fill: parent
                anchors.margins: 12
                centered: true
                wrap: true
                style: Theme.paperBody
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            TextButton {
                id: rateButton

                face: Theme.darkFace
                text: Texts.ex(TextId.LegacyRates)
            }
            PriceButton {
                id: purchaseOneButton

                text: Texts.ex(TextId.LegacyDrawOne)
                coin: "Gold"
            }
            PriceButton {
                id: purchaseTenButton

                text: Texts.ex(TextId.LegacyDrawTen)
                coin: "Gold"
            }
        }
    }
    Item {
        id: gainRoot

        anchors.fill: parent
        visible: false

        Dimmer {
            anchors.fill: parent
            anchors.margins: -20
        }
        Panel {
            id: gainPanel

            anchors.fill: parent
            anchors.bottomMargin: 80
        }
        // A draw that fits the panel stands in its middle, as a row when it is short; a long one fills the panel
        // and scrolls.
        ScrollGrid {
            id: gainGrid

            readonly property int fullColumns: _popup.wideGrid ? 10 : 5
            readonly property real room: parent.height - Theme.gap - 90
            readonly property real cellWidth: Math.floor((parent.width - 2 * Theme.gap - barRoom - spacing * (fullColumns - 1)) / fullColumns)
            readonly property real cellsWidth: columns * cellWidth + (columns - 1) * spacing
            readonly property bool fits: content.height <= room

            x: fits ? (parent.width - cellsWidth) / 2 : Theme.gap
            y: fits ? Theme.gap + (room - height) / 2 : Theme.gap
            width: cellsWidth + barRoom
            height: Math.min(room, content.height)
            columns: Math.max(1, Math.min(_popup.gainCount, fullColumns))
            spacing: 6
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            PriceButton {
                id: repurchaseButton0
                width: 156
                text: Texts.ex(TextId.LegacyDrawOne)
                coin: "Gold"
            }
            PriceButton {
                id: repurchaseButton1
                width: 156
                text: Texts.ex(TextId.LegacyDrawTen)
                coin: "Gold"
            }
            PriceButton {
                id: repurchaseButton2
                width: 156
                text: Texts.ex(TextId.LegacyDrawThirty)
                coin: "Gold"
            }
            PriceButton {
                id: repurchaseButton3
                width: 156
                text: Texts.ex(TextId.LegacyDrawHundred)
                coin: "Gold"
            }
            TextButton {
                id: gainCloseButton

                face: Theme.jadeFace
                text: Texts.builtin(BuiltinId.Ok)
            }
        }
    }
    Item {
        id: rateRoot

        anchors.fill: parent
        visible: false

        Dimmer {
            anchors.fill: parent
            anchors.margins: -20
        }
        Panel {
            anchors.centerIn: parent
            width: 520
            height: 520

            ScrollList {
                id: rateList

                anchors.fill: parent
                anchors.margins: Theme.gap
                anchors.bottomMargin: 70
            }
            TextButton {
                id: rateCloseButton

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                face: Theme.jadeFace
                text: Texts.builtin(BuiltinId.Ok)
            }
        }
    }
}
