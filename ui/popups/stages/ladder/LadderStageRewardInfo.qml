import QtQuick
import Varnok

Card {
    width: 640
    height: 68
    dimmed: stageClearStateRoot.visible

    Label {
        id: stageNameText
        x: 16
        width: 330
        height: parent.height
        style: Theme.paperBody
    }
    PrizeCell {
        id: prizeCell
        x: 350
        y: 8
        width: 190
    }
    Pill {
        id: stageClearStateRoot
        x: parent.width - width - 12
        y: 19
        height: 30
        icon: "Icon_Check"
        style: Theme.caption
        text: Texts.ex(TextId.LadderCleared)
    }
    Icon {
        id: stageNonClearStageRoot
        x: parent.width - 48
        y: 17
        size: 34
        sprite: "Icon_Battle"
    }
}
