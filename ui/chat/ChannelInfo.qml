import QtQuick
import Varnok

// One channel of the list, and how crowded it is.
Tappable {
    id: channelButton

    width: 360
    height: 56

    Card {
        anchors.fill: parent
    }
    Label {
        id: channelNameText

        x: 16
        width: 180
        height: parent.height
        style: Theme.paperName
    }
    Label {
        id: channelPopulationText

        property int band: 0

        anchors.right: parent.right
        anchors.rightMargin: 16
        width: 140
        height: parent.height
        horizontalAlignment: Text.AlignRight
        style: Theme.outlined
        color: band <= 1 ? Theme.health : (band === 2 ? Theme.price : Theme.progress)
    }
}
