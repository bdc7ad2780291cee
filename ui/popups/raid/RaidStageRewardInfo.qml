import QtQuick
import Varnok

// One raid boss in the list of all their pay.
Card {
    width: 720
    height: 96

    Label {
        id: stageNameText
        x: 16
        y: 6
        width: 400
        height: 26
        style: Theme.paperName
        size: 18
    }
    // The coins' names are pale, for the raid tab's dark foot: here they lie on an ink strip of their own.
    Picture {
        x: 8
        y: 32
        width: 508
        height: 62
        sprite: "Kit/Plaque"
    }
    ScrollList {
        id: rewardList
        x: 10
        y: 34
        width: 504
        height: 58
        horizontal: true
        spacing: 6
    }
    Label {
        x: 530
        y: 8
        width: 170
        height: 22
        centered: true
        style: Theme.paperCaption
        text: Texts.ex(TextId.RaidRewardListLoss)
    }
    Slot {
        id: failRewardImage
        x: 536
        y: 34
        size: 56
    }
    Label {
        id: failRewardValueText
        x: 598
        y: 48
        width: 110
        height: 26
        style: Theme.paperBody
    }
}
