import QtQuick
import Varnok

// A potential that a limit grade can roll; a tap shows its value bands.
Item {
    width: 420
    height: 40

    Label {
        id: passiveType

        width: parent.width - 150
        height: parent.height
        style: Theme.paperBody
    }
    Label {
        id: passiveRange

        x: parent.width - 150
        width: 110
        height: parent.height
        horizontalAlignment: Text.AlignRight
        style: Theme.paperCaption
    }
    IconButton {
        id: rateButton

        x: parent.width - 36
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        scale: 0.75
        icon: "Icon_Info"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.hairline
    }
}
