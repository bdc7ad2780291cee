import QtQuick
import Varnok

// A whole screen: the title on a swash, a place for the coins, the close button, and a lacquer frame for its children.
Dimmer {
    id: _screen

    property alias title: titleText.text
    property alias icon: _icon.sprite
    property alias backdrop: _backdrop.sprite
    property alias header: coinArea.data
    property alias framed: _frame.visible
    property alias side: _side.data
    property real sideWidth: 0
    property bool closable: true
    property alias paper: _paper.visible
    default property alias content: _content.data

    Backdrop {
        id: _backdrop

        z: -1
    }
    Picture {
        id: _frame

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 76
        anchors.bottomMargin: 12
        sprite: "Kit/Frame"
    }
    Item {
        id: _side

        x: _frame.x + 12
        y: _frame.y + 12
        width: _screen.sideWidth
        height: _frame.height - 24
    }
    Paper {
        id: _paper

        anchors.fill: _content
    }
    Item {
        id: _content

        anchors.fill: _frame
        anchors.margins: 12
        anchors.leftMargin: _screen.sideWidth > 0 ? _screen.sideWidth + 24 : 12
    }
    Picture {
        id: _band

        x: 8
        y: 8
        width: Math.max(240, titleText.x + titleText.width + 48)
        height: 60
        sprite: "Kit/SwashRed"

        Icon {
            id: _icon

            x: 20
            y: 8
            size: 44
        }
        Label {
            id: titleText

            x: _icon.sprite ? 70 : 36
            height: parent.height
            maxWidth: 240
            style: Theme.title
            size: 25
        }
    }
    Item {
        id: coinArea

        anchors.left: _band.right
        anchors.right: closeButton.left
        anchors.rightMargin: 12
        y: 18
        height: 40
    }
    CloseButton {
        id: closeButton

        x: parent.width - width - Theme.margin
        y: 10
        visible: _screen.closable
    }
}
