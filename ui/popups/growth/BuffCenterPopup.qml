import QtQuick
import Varnok

SkillCenterPopup {
    title: Texts.ex(TextId.BuffTraining)
    icon: "Icon_Buff"

    aside: Column {
        width: parent.width
        spacing: 4

        Label {
            width: parent.width
            height: 32
            centered: true
            style: Theme.heading
            text: Texts.ex(TextId.Buffs)
        }
        Rule {
            width: parent.width
        }
        Picture {
            width: parent.width
            height: 160
            fillMode: Picture.Fit
            sprite: "Scene/BuffShrine"
        }
        Label {
            width: parent.width
            height: 150
            wrap: true
            centered: true
            bold: false
            size: 16
            text: Texts.ex(TextId.BuffTrainingNote)
        }
    }
}
