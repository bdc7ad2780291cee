import QtQuick
import Varnok

// The raid's overlay: the boss's health and the time left at the top, the damage meters down the left.
Item {
    anchors.fill: parent

    MonsterHpBar {
        id: monsterHpBar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 94
        width: 150
        height: 32
        sprite: "Kit/Plaque"
        Label {
            id: remainTimeText
            anchors.fill: parent
            centered: true
            style: Theme.name
            size: 20
        }
    }
    Column {
        x: 16
        y: 140
        spacing: 6
        Item {
            id: meter0
            width: 250
            height: 54
            Picture {
                anchors.fill: parent
                sprite: "Kit/Plaque"
                opacity: 0.85
            }
            Label {
                id: meterName0
                x: 12
                y: 4
                width: 110
                height: 22
                style: Theme.name
                size: 16
            }
            Label {
                id: meterShare0
                x: 122
                y: 4
                width: 116
                height: 22
                horizontalAlignment: Text.AlignRight
                style: Theme.name
                size: 16
            }
            ProgressBar {
                id: meterFill0
                x: 12
                y: 28
                width: 226
                height: 20
                sprite: "Kit/BarWhite"
                color: Theme.gold
                Label {
                    id: meterDamage0
                    anchors.fill: parent
                    centered: true
                    style: Theme.name
                    size: 14
                }
            }
        }
        Item {
            id: meter1
            width: 250
            height: 54
            Picture {
                anchors.fill: parent
                sprite: "Kit/Plaque"
                opacity: 0.85
            }
            Label {
                id: meterName1
                x: 12
                y: 4
                width: 110
                height: 22
                style: Theme.name
                size: 16
            }
            Label {
                id: meterShare1
                x: 122
                y: 4
                width: 116
                height: 22
                horizontalAlignment: Text.AlignRight
                style: Theme.name
                size: 16
            }
            ProgressBar {
                id: meterFill1
                x: 12
                y: 28
                width: 226
                height: 20
                sprite: "Kit/BarWhite"
                color: Theme.gold
                Label {
                    id: meterDamage1
                    anchors.fill: parent
                    centered: true
                    style: Theme.name
                    size: 14
                }
            }
        }
        Item {
            id: meter2
            width: 250
            height: 54
            Picture {
                anchors.fill: parent
                sprite: "Kit/Plaque"
                opacity: 0.85
            }
            Label {
                id: meterName2
                x: 12
                y: 4
                width: 110
                height: 22
                style: Theme.name
                size: 16
            }
            Label {
                id: meterShare2
                x: 122
                y: 4
                width: 116
                height: 22
                horizontalAlignment: Text.AlignRight
                style: Theme.name
                size: 16
            }
            ProgressBar {
                id: meterFill2
                x: 12
                y: 28
                width: 226
                height: 20
                sprite: "Kit/BarWhite"
                color: Theme.gold
                Label {
                    id: meterDamage2
                    anchors.fill: parent
                    centered: true
                    style: Theme.name
                    size: 14
                }
            }
        }
        Item {
            id: meter3
            width: 250
            height: 54
            Picture {
                anchors.fill: parent
                sprite: "Kit/Plaque"
                opacity: 0.85
            }
            Label {
                id: meterName3
                x: 12
                y: 4
                width: 110
                height: 22
                style: Theme.name
                size: 16
            }
            Label {
                id: meterShare3
                x: 122
                y: 4
                width: 116
                height: 22
                horizontalAlignment: Text.AlignRight
                style: Theme.name
                size: 16
            }
            ProgressBar {
                id: meterFill3
                x: 12
                y: 28
                width: 226
                height: 20
                sprite: "Kit/BarWhite"
                color: Theme.gold
                Label {
                    id: meterDamage3
                    anchors.fill: parent
                    centered: true
                    style: Theme.name
                    size: 14
                }
            }
        }
        Item {
            id: meter4
            width: 250
            height: 54
            Picture {
                anchors.fill: parent
                sprite: "Kit/Plaque"
                opacity: 0.85
            }
            Label {
                id: meterName4
                x: 12
                y: 4
                width: 110
                height: 22
                style: Theme.name
                size: 16
            }
            Label {
                id: meterShare4
                x: 122
                y: 4
                width: 116
                height: 22
                horizontalAlignment: Text.AlignRight
                style: Theme.name
                size: 16
            }
            ProgressBar {
                id: meterFill4
                x: 12
                y: 28
                width: 226
                height: 20
                sprite: "Kit/BarWhite"
                color: Theme.gold
                Label {
                    id: meterDamage4
                    anchors.fill: parent
                    centered: true
                    style: Theme.name
                    size: 14
                }
            }
        }
    }
}
