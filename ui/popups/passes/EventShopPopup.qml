import QtQuick
import Varnok

Dialog {
    panelWidth: 1000
    panelHeight: 640

    Picture {
        id: eventConceptImage
        x: Theme.gap
        width: 96
        height: 96
    }
    Column {
        x: 120
        spacing: 4

        Label {
            id: remainShopTimeText
            width: 520
            height: 28
            style: Theme.paperBody
        }
        Label {
            id: coinGetTimeText
            width: 520
            height: 28
            style: Theme.paperBody
            color: Theme.textSecondary
        }
        Label {
            width: 520
            height: 28
            style: Theme.paperCaption
            text: Texts.ex(TextId.EventShopNote)
        }
    }
    Pill {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        width: 220
        height: 48

        Icon {
            id: coinTypeImage
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            size: 36
        }
        Label {
            id: coinValueText
            x: 52
            width: 156
            height: 48
            style: Theme.outlined
        }
    }
    // One tab for each event that the shop can show.
    Tab {
        id: eventTab0
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 56
        width: 220
        icon: "Event_GoldDragon"
    }
    Paper {
        anchors.fill: parent
        anchors.topMargin: 108

        ScrollGrid {
            id: productRoot
            anchors.fill: parent
            anchors.margins: Theme.gap
            columns: 4
            spacing: Theme.gap
        }
    }
}
