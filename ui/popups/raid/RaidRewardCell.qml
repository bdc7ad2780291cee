import QtQuick
import Varnok

// A coin of a raid stage's pay.
Item {
    width: 150
    height: 58

    Slot {
        id: rewardTypeImage
        size: 58
    }
    Label {
        id: rewardTypeNameText
        x: 64
        y: 4
        width: parent.width - x
        height: 24
        style: Theme.caption
    }
    Label {
        id: rewardValueText
        x: 64
        y: 28
        width: parent.width - x
        height: 26
        style: Theme.body
        color: Theme.price
    }
}
