import QtQuick
import Varnok

Card {
    width: 392
    height: 76
    selected: stageButton.selected
    dimmed: lockState.visible

    Picture {
        x: 56
        y: 15
        width: 300
        height: 44
        sprite: "Kit/SwashInk"
        opacity: lockState.visible ? 0.7 : 1
    }
    Icon {
        x: 8
        y: 4
        size: 66
        sprite: "Kit/PortraitGround"
        grey: lockState.visible
    }
    Icon {
        id: portraitImage
        x: 10
        y: 6
        size: 62
        grey: lockState.visible
    }
    Icon {
        x: 8
        y: 4
        size: 66
        sprite: "Kit/PortraitRing"
        grey: lockState.visible
    }
    Icon {
        id: bossState
        x: 4
        y: 2
        size: 28
        visible: false
        sprite: "Icon_Skull"
    }
    Icon {
        id: attributeImage
        x: 52
        y: 42
        size: 28
        grey: lockState.visible
    }
    Label {
        id: stageNameText
        x: 86
        y: 15
        width: 236
        height: 44
        style: Theme.name
        size: 19
        opacity: lockState.visible ? 0.7 : 1
    }
    Icon {
        id: clearState
        x: parent.width - 46
        y: 20
        size: 34
        visible: false
        sprite: "Kit/StarOn"
    }
    Icon {
        id: lockState
        x: parent.width - 46
        y: 20
        size: 34
        visible: false
        sprite: "Icon_Lock"
    }
    Icon {
        x: parent.width - 46
        y: 20
        size: 34
        visible: !clearState.visible && !lockState.visible
        sprite: "Icon_Battle"
    }
    Picture {
        anchors.fill: parent
        anchors.margins: -3
        visible: stageButton.selected
        sprite: "Kit/Selection"
    }
    Tappable {
        id: stageButton
        anchors.fill: parent
    }
}
