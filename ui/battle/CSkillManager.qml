import QtQuick
import Varnok

// The fighters and their effects keep above it, clear of its buttons.
Item {
    readonly property bool showsSkills: true

    width: _buttons.width
    height: _buttons.height

    Row {
        id: _buttons
        spacing: 18
        ForceActiveSkillViewer {
            id: forceSkill0
        }
        ForceActiveSkillViewer {
            id: forceSkill1
        }
        ForceActiveSkillViewer {
            id: forceSkill2
        }
        ForceActiveSkillViewer {
            id: forceSkill3
        }
        BuffActiveSKillViewer {
            id: buffSkill
        }
    }
    Pill {
        id: jumpRunSkillEffectRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: -42
        visible: false
        sprite: "Kit/Pill"
        icon: "Icon_MoveSpeed"
        text: Texts.ex(TextId.Leaping)
        textColor: Theme.bonus
    }
}
