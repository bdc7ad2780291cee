import QtQuick
import Varnok

// One entry of the item book.
Item {
    id: _entry

    property string gems: ""

    width: 112
    height: 112

    Picture {
        id: itemMinGradeBgImage

        anchors.fill: parent
        sprite: "Item_Slot_None"
    }
    Icon {
        id: itemImage

        anchors.centerIn: parent
        size: 72
    }
    Picture {
        id: greyCover

        anchors.fill: parent
        sprite: "Kit/White"
        color: "#99202020"
    }
    Item {
        id: itemBookGainGemRoot

        anchors.fill: parent

        Badge {
        }
        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            icon: "Gem"
            text: _entry.gems
        }
    }
    Tappable {
        id: slotButton

        anchors.fill: parent
    }
}
