import QtQuick
import Varnok

// A ladder's prize: a coin and its amount, or a box and its name.
Item {
    width: 200
    height: 52

    Inset {
        anchors.fill: parent
        paper: true
    }
    Icon {
        id: rewardTypeImage
        x: 6
        y: 6
        size: 40
    }
    Label {
        id: rewardValueText
        x: 52
        width: parent.width - x - 4
        height: parent.height
        style: Theme.paperBody
        size: 19
    }
}
