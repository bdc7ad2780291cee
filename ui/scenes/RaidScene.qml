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
}
