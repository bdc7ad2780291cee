import QtQuick
import Varnok

FullScreen {
    id: _tab

    title: Texts.ex(TextId.RoadTitle)
    icon: hardModeButton.selected ? "Icon_StageHard" : "Icon_StageNormal"
    backdrop: "Scene/Menu"
    sideWidth: 274
    header: GameBasicCoins {
        id: gameBasicCoins
        anchors.right: parent.right
    }
    side: Item {
        anchors.fill: parent

        TextButton {
            id: normalModeButton
            x: 6
            y: 4
            width: 128
            face: Theme.darkFace
            selectedFace: Theme.jadeFace
            icon: "Icon_StageNormal"
            text: Texts.ex(TextId.Normal)
        }
        TextButton {
            id: hardModeButton
            x: 140
            y: 4
            width: 128
            face: Theme.darkFace
            icon: "Icon_StageHard"
            text: Texts.ex(TextId.Hard)
        }
        Item {
            anchors.fill: hardModeButton
            ContentsLock {
                id: hardModeLock
                // On the corner of the tab's icon, clear of its caption.
                liesOverPictures: true
                iconSize: 28
                iconOffset: 32 - width / 2
            }
        }
        ScrollList {
            id: chapterList
            x: 2
            y: 60
            width: parent.width + 8
            height: parent.height - y
            padding: 4
            spacing: 4
        }
    }

    ScrollList {
        id: stageList
        x: 4
        y: 4
        width: 416
        height: parent.height - 8
        padding: 6
    }
    StagePreview {
        id: stagePreview
        x: 424
        y: 10
        width: parent.width - x - 10
        height: parent.height - 104
    }
    Row {
        id: _tools
        x: stagePreview.x
        y: battleStartButton.y
        spacing: 6

        StageToolButton {
            id: efficiencyButton
            icon: "Icon_Hourglass"
            text: Texts.ex(TextId.Yield)
        }
        StageToolButton {
            id: autoSellButton
            icon: "Gold"
            text: Texts.ex(TextId.AutoSell)
            Icon {
                id: autoSellLock
                x: parent.width - 32
                y: 4
                size: 26
                sprite: "Icon_Lock"
            }
        }
        StageToolButton {
            id: fastClearButton
            visible: false
            face: Theme.blueFace
            icon: "Icon_Sweep"
            text: Texts.ex(TextId.Sweep)
        }
    }
    TextButton {
        id: battleStartButton
        x: _tools.x + _tools.width + 8
        y: parent.height - 84
        width: parent.width - x - 10
        height: 76
    }
    NormalStageBossFastClearPopup {
        id: normalStageBossFastClearPopup
        parent: _tab
    }
    MaterialSettingPopup {
        id: materialSettingPopup
        parent: _tab
    }
}
