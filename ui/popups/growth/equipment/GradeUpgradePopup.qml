import QtQuick
import Varnok

// The grade-up: the last bar and its materials, then the step to the next grade, or the note of the last grade.
MaterialInventory {
    title: Texts.ex(TextId.GradeUpScreenTitle)

    side: Item {
        anchors.fill: parent

        Item {
            id: materialAddPopup

            anchors.fill: parent

            ItemHeader {
                id: materialItemHeader

                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                size: 120
            }
            Label {
                x: 12
                y: 146
                width: parent.width - 24
                height: 30
                centered: true
                style: Theme.body
                color: Theme.textMuted
                text: Texts.ex(TextId.FinalBar)
            }
            ProgressBar {
                id: itemExpGageImage

                x: 20
                y: 182
                width: parent.width - 40
                sprite: "Kit/BarProgress"
            }
            Label {
                id: itemExpText

                x: 20
                y: 182
                width: parent.width - 40
                height: 20
                centered: true
                style: Theme.caption
            }
            Inset {
                x: 8
                y: 220
                width: parent.width - 16
                height: 150

                Column {
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 6

                    Item {
                        width: parent.width
                        height: 40

                        Label {
                            width: parent.width * 0.6
                            height: parent.height
                            style: Theme.body
                            color: Theme.textMuted
                            text: Texts.ex(TextId.UpgradeMaterials)
                        }
                        Label {
                            id: materialCountText

                            anchors.right: parent.right
                            width: parent.width * 0.4
                            height: parent.height
                            horizontalAlignment: Text.AlignRight
                            style: Theme.name
                        }
                    }
                    Label {
                        width: parent.width
                        height: 30
                        style: Theme.body
                        color: Theme.textMuted
                        text: Texts.ex(TextId.UpgradeCost)
                    }
                    Row {
                        spacing: 20

                        IconLabel {
                            id: addMaterialPriceValueText

                            icon: "Gold"
                            iconSize: 30
                            color: Theme.price
                            maxWidth: 150
                        }
                        IconLabel {
                            id: addMaterialTrainigPointText

                            icon: "TrainingPoint"
                            iconSize: 30
                            color: Theme.price
                            maxWidth: 150
                        }
                    }
                }
            }
            TextButton {
                id: addFinalMaterialButton

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 240
                height: 76
                face: Theme.jadeFace
                text: Texts.ex(TextId.AddFinalMaterials)
            }
        }
        Item {
            id: gradeUpPopup

            anchors.fill: parent
            visible: false

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                spacing: 24

                Column {
                    spacing: 8

                    ItemHeader {
                        id: currentItemHeader
                        size: 120
                    }
                    Label {
                        id: currentItemGradeNameText

                        width: 120
                        height: 30
                        centered: true
                        style: Theme.name
                    }
                }
                Label {
                    width: 40
                    height: 120
                    centered: true
                    style: Theme.heading
                    color: Theme.goldLight
                    text: "→"
                }
                Column {
                    spacing: 8

                    ItemHeader {
                        id: afterItemHeader
                        size: 120
                    }
                    Label {
                        id: afterItemGradeNameText

                        width: 120
                        height: 30
                        centered: true
                        style: Theme.name
                    }
                }
            }
            Inset {
                x: 8
                y: 220
                width: parent.width - 16
                height: 100

                Label {
                    x: 10
                    y: 6
                    width: parent.width - 20
                    height: 30
                    style: Theme.body
                    color: Theme.textMuted
                    text: Texts.ex(TextId.UpgradeCost)
                }
                Row {
                    x: 10
                    y: 46
                    spacing: 20

                    Row {
                        spacing: 6

                        Icon {
                            id: priceTypeImage
                            size: 30
                        }
                        Label {
                            id: priceValueText

                            width: 120
                            height: 30
                            style: Theme.body // As the medals beside it.
                            color: Theme.price
                        }
                    }
                    IconLabel {
                        id: trainingPointText

                        icon: "TrainingPoint"
                        iconSize: 30
                        color: Theme.price
                        maxWidth: 150
                    }
                }
            }
            TextButton {
                id: gradeUpButton

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 240
                height: 76
                face: Theme.goldFace
                text: Texts.ex(TextId.GradeUpConfirm)
            }
        }
        Item {
            id: gradeMaxPopup

            anchors.fill: parent
            visible: false

            ItemHeader {
                id: gradeMaxItemHeader

                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                size: 140
            }
            Label {
                id: itemGradeNameText

                x: 12
                y: 196
                width: parent.width - 24
                height: 34
                centered: true
                style: Theme.name
            }
            Label {
                x: 12
                y: 244
                width: parent.width - 24
                height: 60
                wrap: true
                centered: true
                style: Theme.body
                text: Texts.ex(TextId.GradeMaxNote)
            }
        }
    }
}
