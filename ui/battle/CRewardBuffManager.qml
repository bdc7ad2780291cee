import QtQuick
import Varnok

Item {
    width: _buttons.width
    height: 64

    Row {
        id: _buttons
        spacing: 14
        MedalButton {
            id: attackButton
            size: 64
            captionWidth: 76
            interactable: false
            icon: "Icon_Attack"
            text: Texts.ex(TextId.BlessingAttack)
        }
        MedalButton {
            id: attackSpeedButton
            size: 64
            captionWidth: 76
            interactable: false
            icon: "Icon_AttackSpeed"
            text: Texts.ex(TextId.BlessingSpeed)
        }
        MedalButton {
            id: moveSpeedButton
            size: 64
            captionWidth: 76
            interactable: false
            icon: "Icon_MoveSpeed"
            text: Texts.ex(TextId.BlessingMove)
        }
    }
    BattleHint {
        id: rewardBuffGuide
        x: -8
        y: -80
        text: Texts.ex(TextId.BlessingsNote)
    }
}
