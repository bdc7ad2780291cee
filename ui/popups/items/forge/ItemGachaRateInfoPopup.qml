import QtQuick
import Varnok

// The chance of each rarity in a box.
Dialog {
    title: Texts.ex(TextId.RatesTitle)
    panelWidth: 480
    panelHeight: 440

    Row {
        width: parent.width
        height: 32

        Label {
            width: parent.width / 2
            centered: true
            style: Theme.paperName
            text: Texts.ex(TextId.RatesRarity)
        }
        Label {
            width: parent.width / 2
            centered: true
            style: Theme.paperName
            text: Texts.ex(TextId.RatesChance)
        }
    }
    Inset {
        y: 40
        width: parent.width
        height: parent.height - 40
        paper: true

        Column {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4

            Item {
                id: gradeRoot0

                width: parent.width
                height: 44

                Swash {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    sprite: "Kit/SwashInk"
                }
                Label {
                    id: gradeText0

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.name
                }
                Label {
                    id: rateText0

                    x: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.paperName
                }
            }
            Item {
                id: gradeRoot1

                width: parent.width
                height: 44

                Swash {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    sprite: "Kit/SwashInk"
                }
                Label {
                    id: gradeText1

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.name
                }
                Label {
                    id: rateText1

                    x: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.paperName
                }
            }
            Item {
                id: gradeRoot2

                width: parent.width
                height: 44

                Swash {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    sprite: "Kit/SwashInk"
                }
                Label {
                    id: gradeText2

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.name
                }
                Label {
                    id: rateText2

                    x: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.paperName
                }
            }
            Item {
                id: gradeRoot3

                width: parent.width
                height: 44

                Swash {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    sprite: "Kit/SwashInk"
                }
                Label {
                    id: gradeText3

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.name
                }
                Label {
                    id: rateText3

                    x: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.paperName
                }
            }
            Item {
                id: gradeRoot4

                width: parent.width
                height: 44

                Swash {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    sprite: "Kit/SwashInk"
                }
                Label {
                    id: gradeText4

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.name
                }
                Label {
                    id: rateText4

                    x: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.paperName
                }
            }
            Item {
                id: gradeRoot5

                width: parent.width
                height: 44

                Swash {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    sprite: "Kit/SwashInk"
                }
                Label {
                    id: gradeText5

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.name
                }
                Label {
                    id: rateText5

                    x: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    centered: true
                    style: Theme.paperName
                }
            }
        }
    }
}
