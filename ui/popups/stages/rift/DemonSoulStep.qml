import QtQuick
import Varnok

// One step of the ticket prices.
Card {
    width: 340
    height: 38

    Label {
        id: stepText
        x: 14
        width: 150
        height: parent.height
        style: Theme.paperBody
    }
    IconLabel {
        id: priceText
        x: 190
        y: 6
        height: 26
        maxWidth: 140
        icon: "DemonSoul"
        style: Theme.paperBody
    }
}
