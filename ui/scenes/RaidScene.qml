import QtQuick
import Varnok

// The raid's overlay: the boss's health and the time left at the top, the damage meters down the left.
Item {
    anchors.fill: parent

    MonsterHpBar {
        id: monsterHpBar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
    }
    Ui_Raid_TopViewer {
        id: topViewer
        anchors.left: monsterHpBar.right
        anchors.leftMargin: 12
        y: 14
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 94
        width: 150
        height: 32
        sprite: "Kit/Plaque"
        Label {
            id: remainTimeText
            anchors.fill: parent
            centered: true
            style: Theme.name
            size: 20
        }
    }
    Column {
        id: raidDamageCalculatorRoot
        x: 16
        y: 140
        spacing: 6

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
        id: dynamicBuffManager
        x: 280
        y: 140
    }
    Grid {
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        columns: 2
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
    AutoBattleButton {
        id: autoBattleButton
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
    }
}
