import QtQuick
import Varnok

// The end of a raid attempt: what is left of the boss, what each member dealt, and the pay of a clear or a loss.
StageResultFrame {
    won: clearEffectRoot.visible
    replayable: !clearEffectRoot.visible
    paysOnLoss: true

    Item {
        id: clearEffectRoot
    }
    Item {
        id: failEffectRoot
    }
    Pill {
        x: 1000
        y: 190
        height: 36
        icon: "Icon_Skull"
        style: Theme.body
        text: remainEnemyHpText.text
    }
    Label {
        id: remainEnemyHpText
        visible: false
    }
    // Level with the rewards, below the members' rows, which stay on the screen under the result's shade.
    Column {
        x: 16
        y: 296
        spacing: 4

        Label {
            height: 26
            style: Theme.outlined
            text: Texts.ex(TextId.RaidResultMeters)
        }
        RaidDamageCalculatorViewer {
            id: raidDamageCalculatorViewer0
        }
        RaidDamageCalculatorViewer {
            id: raidDamageCalculatorViewer1
        }
        RaidDamageCalculatorViewer {
            id: raidDamageCalculatorViewer2
        }
        RaidDamageCalculatorViewer {
            id: raidDamageCalculatorViewer3
        }
        RaidDamageCalculatorViewer {
            id: whiteTigerCalculatorViewer
        }
    }
}
