import QtQuick
import Varnok

// An item's three potentials, each locked or rerolled for abyss shards.
Dialog {
    title: Texts.ex(TextId.PotentialTitle)
    panelWidth: 800
    panelHeight: 560

    LimitUpItemView {
        id: itemView

        x: 8
        y: 0
        width: 420
    }
    CoinPill {
        id: riftHardPointText

        x: parent.width - width - 8
        y: 4
        sprite: "RiftHardPoint"
    }
    TextButton {
        id: itemDetailInfoButton

        x: parent.width - width - 8
        y: 52
        width: 158
        height: 48
        face: Theme.darkFace
        text: Texts.ex(TextId.PotentialDetail)
    }
    Column {
        x: 12
        y: 110
        spacing: Theme.gap

        LimitUpPotentialInfo {
            id: potentialInfo0
        }
        LimitUpPotentialInfo {
            id: potentialInfo1
        }
        LimitUpPotentialInfo {
            id: potentialInfo2
        }
    }
}
