import QtQuick
import Varnok

SkillLevelUpInfoPopup {
    id: _force

    property bool hasPassive: false

    extraHeight: hasPassive ? passiveOpenedRoot.height + Theme.gap : 0

    Panel {
        id: passiveOpenedRoot

        y: _force.extraTop
        visible: _force.hasPassive
        width: parent.width
        height: 76

        Icon {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 44
            sprite: "Icon_Unlock"
        }
        Row {
            x: 72
            y: 10
            spacing: 12

            Label {
                maxWidth: 300
                color: Theme.goldLight
                text: Texts.ex(TextId.NewPassive)
            }
            Label {
                id: passiveLevelText

                maxWidth: 100
                color: Theme.bonus
            }
        }
        Label {
            id: passiveOpenedText

            x: 72
            y: 36
            width: parent.width - x - 20
            size: 19
        }
    }
}
