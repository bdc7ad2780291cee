import QtQuick
import Varnok

// Hangs centred under its parent.
Item {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.bottom
    anchors.topMargin: 4

    Picture {
        id: levelUpgradingRoot
        anchors.horizontalCenter: parent.horizontalCenter
        width: _line.width + 22
        height: 28
        visible: false
        sprite: "Kit/PillPlain"
        Row {
            id: _line
            anchors.centerIn: parent
            spacing: 6
            IconLabel {
                id: upgradingText
                icon: "Icon_Hourglass"
                iconSize: 22
                style: Theme.caption
                text: Texts.ex(TextId.Upgrading)
            }
            Label {
                id: upgradeTimeText
                anchors.verticalCenter: parent.verticalCenter
                width: 62
                style: Theme.caption
                color: Theme.bonus
            }
        }
    }
    Pill {
        id: levelUpgradeCompleteRoot
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        sprite: "Kit/Pill"
        icon: "Icon_Check"
        text: Texts.ex(TextId.UpgradeReady)
        textColor: Theme.price
        Badge {
            y: -6
        }
    }
}
