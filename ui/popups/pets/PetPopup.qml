import QtQuick
import Varnok

FullScreen {
    title: Texts.ex(TextId.PetTitle)
    icon: "Icon_Pet"
    backdrop: "Scene/Menu"
    header: GameBasicCoins {
        id: gameBasicCoins

        anchors.right: parent.right
    }

    Inset {
        anchors.fill: petList
    }
    ScrollList {
        id: petList
        width: 560
        height: parent.height
        padding: 8
    }
    Card {
        x: 572
        width: parent.width - x
        height: parent.height
        wash: true

        Swash {
            id: petNameText
            x: 12
            y: 8
            width: parent.width - 24
            centered: true
        }
        // Beside the hint on how to get a pet not yet owned; in the middle of the card once there is none.
        Picture {
            id: petFullImage
            x: gainHintText.visible ? 16 : (parent.width - width) / 2
            y: 60
            width: 200
            height: 200
            fillMode: Picture.Fit
        }
        Label {
            id: gainHintText
            x: 230
            y: 70
            width: parent.width - 246
            height: 80
            wrap: true
            style: Theme.paperBody
        }
        Column {
            id: skillRoot
            x: 12
            y: 270
            width: parent.width - 24
            spacing: 6

            Label {
                width: parent.width
                style: Theme.paperName
                text: Texts.ex(TextId.PetSkills)
            }
            PetSkillExplainUi {
                id: skill0
            }
            PetSkillExplainUi {
                id: skill1
            }
            PetSkillExplainUi {
                id: skill2
            }
        }
    }
}
