import QtQuick
import Varnok

// One row of the raid's damage meters: who, his share, and how much.
Item {
    width: 150
    height: 46

    Picture {
        anchors.fill: parent
        sprite: "Kit/Plaque"
        opacity: 0.85
    }
    Label {
        id: characterOrderNameText
        x: 6
        y: 2
        width: 88
        height: 20
        style: Theme.name
        size: 14
    }
    Label {
        id: percentDamageText
        x: 94
        y: 2
        width: 50
        height: 20
        horizontalAlignment: Text.AlignRight
        style: Theme.name
        size: 14
    }
    ProgressBar {
        id: damageFillAmount
        x: 6
        y: 24
        width: 138
        height: 18
        sprite: "Kit/BarWhite"
        color: Theme.gold
        Label {
            id: damageText
            anchors.fill: parent
            centered: true
            style: Theme.name
            size: 14
        }
    }
}
