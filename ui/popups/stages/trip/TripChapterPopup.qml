import QtQuick
import Varnok

// A chapter's stops, and the story and prize of the one shown.
Dialog {
    title: Texts.ex(TextId.TripStops)
    panelWidth: 1040
    panelHeight: 560

    ScrollList {
        id: stageList
        width: parent.width
        height: 132
        horizontal: true
        spacing: 6
        padding: 4
    }
    Paper {
        y: 144
        width: parent.width
        height: parent.height - y - 90

        Icon {
            id: stageAttributeImage
            x: 14
            y: 12
            size: 40
        }
        Label {
            id: stageNameText_Sub
            x: 62
            y: 12
            width: parent.width - x - 240
            height: 40
            style: Theme.paperName
        }
        Label {
            id: conceptDescText
            x: 16
            y: 64
            width: parent.width - 260
            height: parent.height - y - 12
            style: Theme.paperBody
        }
        Label {
            x: parent.width - 222
            y: 16
            height: 24
            style: Theme.paperCaption
            text: Texts.ex(TextId.LadderPrize)
        }
        PrizeCell {
            id: prizeCell
            x: parent.width - 222
            y: 44
            width: 206
        }
    }
    TextButton {
        id: forceEquipmentButton
        y: parent.height - height
        width: 220
        face: Theme.blueFace
        icon: "Icon_Force"
        text: Texts.ex(TextId.LadderForces)
    }
    Item {
        id: battleStartButtonObj
        x: parent.width - width
        y: parent.height - height
        width: 280
        height: 72

        TextButton {
            id: battleStartButton
            anchors.fill: parent
            icon: "Icon_Battle"
            text: Texts.ex(TextId.Fight)
        }
    }
}
