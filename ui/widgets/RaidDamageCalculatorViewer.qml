import QtQuick
import Varnok

// One row of the raid's damage meters: who, his share, and how much.
Item {
    width: 250
    height: 54

    Picture {
        anchors.fill: parent
        sprite: "Kit/Plaque"
        opacity: 0.85
    }
    Label {
        id: characterOrderNameText
        x: 12
        y: 4
        width: 120
        height: 22
        style: Theme.name
        size: 16
    }
    Label {
        id: percentDamageText
        x: 132
        y: 4
        width: 106
        height: 22
        horizontalAlignment: Text.AlignRight
        style: Theme.name
        size: 16
    }
    ProgressBar {
        id: damageFillAmount
        x: 12
        y: 28
        width: 226
        height: 20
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
