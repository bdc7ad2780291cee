import QtQuick
import Varnok

Card {
    width: parent ? parent.width - 16 : 972
    wash: true

    Swash {
        x: 84
        y: 6
        width: 470
        height: 42

        Label {
            id: nameText
            x: 36
            width: 290
            height: parent.height
            rich: true
            style: Theme.name
        }
        Label {
            id: levelText
            x: 326
            width: 96
            height: parent.height
            horizontalAlignment: Text.AlignRight
            color: Theme.goldLight
        }
    }
    Icon {
        id: mindImage

        x: 9
        y: 6
        size: 94
    }
    Row {
        x: 120
        y: 49
        spacing: Theme.gap

        Label {
            id: passiveTitleText
            height: 28
            maxWidth: 240
            style: Theme.paperBody
            color: Theme.textSecondary
        }
        Label {
            id: passiveValueText
            height: 28
            maxWidth: 150
            style: Theme.paperBody
            size: 20
            color: Theme.jade
        }
    }
    ProgressBar {
        id: levelBar
        x: 120
        y: 80
        width: 400
        height: 14
    }
    Item {
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 15
        width: 256
        height: Theme.tallButtonHeight

        StepButtons {
            id: mindTraningRoot
            anchors.right: parent.right
        }
        Swash {
            id: upgradeMaxRoot
            anchors.centerIn: parent
            visible: false
            width: parent.width
            height: 56
            centered: true
            icon: "Icon_Crown"
            text: Texts.ex(TextId.Max)
            style: Theme.title
        }
        TextButton {
            id: unlockRoot
            anchors.right: parent.right
            visible: false
            width: 340
            height: parent.height
            interactable: false
            icon: "Icon_Lock"
            textSize: 18
        }
    }
}
