import QtQuick
import Varnok

// What each limit grade of an item can roll.
Item {
    width: 440
    height: 440

    Label {
        width: parent.width
        height: 28
        style: Theme.paperName
        text: Texts.ex(TextId.ItemDetailPotentials)
    }
    Row {
        y: 34
        spacing: 6

        TextButton {
            id: gradeButton0

            width: 136
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.redFace
        }
        TextButton {
            id: gradeButton1

            width: 136
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.redFace
        }
        TextButton {
            id: gradeButton2

            width: 136
            height: 48
            face: Theme.darkFace
            selectedFace: Theme.redFace
        }
    }
    Column {
        id: limitUpPassivePreViewRoot

        y: 92
        width: parent.width
    }
    LimitUpPotentialRatePopup {
        id: limitUpPotentialRatePopup
    }
}
