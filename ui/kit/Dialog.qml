import QtQuick
import Varnok

// A panel in the middle of a dimmed screen. Its children lie inside the panel's margins, below the title.
Dimmer {
    id: _dialog

    property real panelWidth: 640
    property real panelHeight: 400
    property bool dark: false
    property bool closable: true
    property bool wash: false
    property alias title: titleText.text
    default property alias content: _content.data

    Picture {
        id: _panel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 8
        width: _dialog.panelWidth
        height: _dialog.panelHeight
        sprite: _dialog.dark ? "Kit/DialogDark" : "Kit/Dialog"

        Repeater {
            model: _dialog.wash ? 2 : 0

            Picture {
                x: mirror ? 12 : _panel.width - width - 12
                y: _panel.height - height - 12
                width: _panel.width / 2 - 12
                height: width * implicitHeight / implicitWidth
                mirror: index === 0
                opacity: 0.7
                sprite: "Kit/Wash"
            }
        }
        Item {
            id: _content

            anchors.fill: parent
            anchors.margins: 28
            anchors.topMargin: _band.visible ? 52 : 28
        }
        Picture {
            id: _band

            y: -20
            anchors.horizontalCenter: parent.horizontalCenter
            visible: titleText.text !== ""
            width: Math.max(260, titleText.width + 120)
            height: 60
            sprite: "Kit/SwashRed"

            Label {
                id: titleText

                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -6
                maxWidth: _dialog.panelWidth - 220
                style: Theme.title
            }
        }
        CloseButton {
            id: closeButton

            // A popup's panel that reaches up to a whole screen's cross would stand its own just below or beside it,
            // so it takes that place instead and hides the screen's. A dialog within a screen keeps to its corner.
            readonly property real _screenX: _dialog.width - Theme.margin - 56 - _panel.x + 2
            readonly property real _screenY: 10 - _panel.y
            readonly property bool _inScreensPlace: _dialog.width >= Theme.canvasWidth && Math.abs(_screenX - (parent.width - width + 12)) < 2 * width && _screenY + 2 * height > -16

            x: _inScreensPlace ? _screenX : parent.width - width + 12
            y: _inScreensPlace ? _screenY : -16
            width: 52
            visible: _dialog.closable
        }
        NumberAnimation on scale  {
            from: 0.9
            to: 1
            duration: 160
            easing.type: Easing.OutBack
            running: _dialog.visible
            alwaysRunToEnd: true
        }
    }
}
