import QtQuick
import Varnok

// One potential of an item: its caption and effect, and its lock and reroll.
Card {
    id: backgroundImage

    width: 720
    height: 96

    Label {
        id: slotTitleText

        x: 20
        y: 10
        width: 200
        height: 24
        style: Theme.paperCaption
    }
    Icon {
        id: lockMark

        x: 20
        y: 46
        size: 30
        visible: false
        sprite: "Icon_Lock"
    }
    Label {
        id: passiveTypeText

        x: 60
        y: 40
        width: 360
        height: 40
        style: Theme.paperName
    }
    TextButton {
        id: lockButton

        x: parent.width - 330
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        face: Theme.darkFace
    }
    PriceButton {
        id: reopenButton

        x: parent.width - 166
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        coin: "RiftHardPoint"
        face: Theme.redFace
    }
}
