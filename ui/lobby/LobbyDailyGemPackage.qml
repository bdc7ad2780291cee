import QtQuick
import Varnok

// The daily gems' icon, with the days that the subscription has left beside it.
Item {
    width: 60
    height: 60

    MedalButton {
        id: iconButton
        icon: "Gem"
        text: Texts.ex(TextId.DailyGemTitle)
    }
    Pill {
        anchors.right: parent.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: packageStateText.width + 16
        height: 24
        Label {
            id: packageStateText
            anchors.centerIn: parent
            style: Theme.caption
            color: Theme.bonus
        }
    }
}
