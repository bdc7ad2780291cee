import QtQuick
import Varnok

// A set's bonus steps at a total of limit-ups that the player picks.
Item {
    width: 420
    height: 230

    Label {
        width: parent.width
        height: 28
        style: Theme.paperName
        text: Texts.ex(TextId.ItemDetailSetBonus)
    }
    Row {
        y: 34
        spacing: 6

        TextButton {
            id: setCountButton0

            width: 96
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.redFace
        }
        TextButton {
            id: setCountButton1

            width: 96
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.redFace
        }
        TextButton {
            id: setCountButton2

            width: 96
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.redFace
        }
        TextButton {
            id: setCountButton3

            width: 96
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.redFace
        }
    }
    Column {
        y: 92
        width: parent.width
        spacing: 2

        LimitUpSetPassiveInfo {
            id: setPassiveInfo0
        }
        LimitUpSetPassiveInfo {
            id: setPassiveInfo1
        }
        LimitUpSetPassiveInfo {
            id: setPassiveInfo2
        }
        LimitUpSetPassiveInfo {
            id: setPassiveInfo3
        }
    }
}
