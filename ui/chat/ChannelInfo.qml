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
        // Inks that read on the paper card: the lighter red, yellow and green of a bar would need an outline.
        style: Theme.paperBody
        color: band <= 1 ? Theme.vermilion : (band === 2 ? Theme.goldDark : Theme.jade)
    }
}
