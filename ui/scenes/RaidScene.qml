import QtQuick
import Varnok

// The raid's overlay: the boss's health, the time left and the damage meters at the top, the members at the left.
Item {
    anchors.fill: parent

    MonsterHpBar {
        id: monsterHpBar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
    }
    Ui_Raid_TopViewer {
        id: raid_TopViewer
        anchors.left: monsterHpBar.right
        anchors.leftMargin: 12
        y: 14
    }
    Ui_Raid_BottomViewer {
        id: raid_BottomViewer
    }
    // The members at the top left, as the hero is on the stage.
    Column {
        x: 16
        y: 8
        z: 1 // A member's stats open over the meters.
        spacing: 4

        Ui_Raid_PlayerUiViewer {
            id: raid_PlayerUiViewer0
        }
        Ui_Raid_PlayerUiViewer {
            id: raid_PlayerUiViewer1
        }
        Ui_Raid_PlayerUiViewer {
            id: raid_PlayerUiViewer2
        }
        Ui_Raid_PlayerUiViewer {
            id: raid_PlayerUiViewer3
        }
    }
    // The meters in two rows under the stage's name, in the sky, where they hide none of the fighters.
    Grid {
        id: raidDamageCalculatorRoot
        x: 332
        y: 154
        columns: 3
        spacing: 4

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
    CDynamicBuffManager {
        id: dynamicBuffManager0
        x: 276
        y: 290
    }
    // The followers' strips keep their icons unseen; only the leader's is on the screen.
    CDynamicBuffManager {
        id: dynamicBuffManager1
        visible: false
    }
    CDynamicBuffManager {
        id: dynamicBuffManager2
        visible: false
    }
    CDynamicBuffManager {
        id: dynamicBuffManager3
        visible: false
    }
    CSkillManager {
        id: playerSkillManager0
        anchors.right: parent.right
        anchors.rightMargin: 120
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
    }
    // The followers' bars cast by themselves and are not shown.
    CSkillManager {
        id: playerSkillManager1
        visible: false
    }
    CSkillManager {
        id: playerSkillManager2
        visible: false
    }
    CSkillManager {
        id: playerSkillManager3
        visible: false
    }
}
