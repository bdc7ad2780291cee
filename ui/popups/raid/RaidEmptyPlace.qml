import QtQuick
import Varnok

// A place of the raid party that no style holds.
Item {
    property alias style: _word.style

    width: 150
    height: 170

    Icon {
        anchors.centerIn: parent
        size: 84
        sprite: "Icon_Plus"
        opacity: 0.5
    }
    Label {
        id: _word

        y: parent.height - 30
        width: parent.width
        height: 26
        centered: true
        style: Theme.paperBody
        text: Texts.ex(TextId.RaidOrderEmpty)
    }
}
