import QtQuick
import Varnok

Dialog {
    component Fact: Item {
        property alias icon: _title.icon
        property alias title: _title.text
        property alias text: _value.text

        width: parent.width
        height: 38

        IconLabel {
            id: _title
            anchors.verticalCenter: parent.verticalCenter
            maxWidth: parent.width * 0.65
            iconSize: 26
        }
        Label {
            id: _value
            anchors.right: parent.right
            width: parent.width * 0.3
            height: parent.height
            horizontalAlignment: Text.AlignRight
            color: Theme.goldLight
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.hairline
        }
    }

    title: Texts.ex(TextId.EquipBuff)
    panelWidth: 1060
    panelHeight: 540

    ScrollGrid {
        id: buffSlotRoot
        width: 636
        height: parent.height
        columns: 2
        padding: 4
    }
    Panel {
        anchors.right: parent.right
        width: 360
        height: parent.height

        Label {
            id: buffEquipmentStateText
            x: 24
            y: 16
            width: parent.width - 48
            height: 32
            centered: true
            style: Theme.heading
        }
        Rule {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
        }
        Item {
            id: detailRoot
            anchors.fill: parent
            anchors.margins: 26
            anchors.topMargin: 76
            visible: false

            SkillIcon {
                id: currentBuffImage
                anchors.horizontalCenter: parent.horizontalCenter
                size: 104
            }
            Label {
                id: buffNameText
                y: 110
                width: parent.width
                height: 38
                centered: true
                style: Theme.title
            }
            Label {
                id: buffExplainText
                y: 152
                width: parent.width
                height: 84
                centered: true
                wrap: true
                color: Theme.bonus
            }
            Column {
                anchors.bottom: parent.bottom
                width: parent.width

                Fact {
                    id: buffDurationTimeText
                    icon: "Icon_Hourglass"
                    title: Texts.ex(TextId.BuffDuration)
                }
                Fact {
                    id: buffCooldownText
                    icon: "Icon_Clock"
                    title: Texts.ex(TextId.BuffCooldown)
                }
                Fact {
                    id: buffConsumeMpText
                    icon: "Icon_Mana"
                    title: Texts.ex(TextId.BuffManaCost)
                }
            }
        }
    }
}
