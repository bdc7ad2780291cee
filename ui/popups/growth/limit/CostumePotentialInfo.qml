import QtQuick
import Varnok

// One value band: its number, and its range and chance.
Item {
    width: 380
    height: 34

    Label {
        id: bandText

        width: 90
        height: parent.height
        style: Theme.heading
    }
    Label {
        id: rateText

        x: 96
        width: parent.width - 96
        height: parent.height
        horizontalAlignment: Text.AlignRight
    }
}
