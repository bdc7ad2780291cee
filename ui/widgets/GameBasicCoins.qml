import QtQuick
import Varnok

// Anchor its right edge: it grows to the left, and shrinks as a whole when it would pass `maxWidth`.
Row {
    property real maxWidth: parent ? parent.width : width

    height: 40
    spacing: 6
    transformOrigin: Item.Right
    scale: maxWidth > 0 && width > maxWidth ? maxWidth / width : 1

    WalletPill {
        id: goldText
        sprite: "Gold"
    }
    WalletPill {
        id: trainingPointText
        sprite: "TrainingPoint"
    }
    WalletPill {
        id: gemText
        sprite: "Gem"
    }
    WalletPill {
        id: riftPoinText
        sprite: "RiftPoint"
    }
    Row {
        id: weaponPointRoot
        spacing: 6
        WalletPill {
            id: swordPointText
            sprite: "SwordPoint"
        }
        WalletPill {
            id: axePointText
            sprite: "AxePoint"
        }
        WalletPill {
            id: spearPointText
            sprite: "SpearPoint"
        }
        WalletPill {
            id: macePointText
            sprite: "MacePoint"
        }
    }
    WalletPill {
        id: raidPointText
        sprite: "RaidPoint"
    }
    WalletPill {
        id: eventPoint0
    }
    WalletPill {
        id: eventPoint1
    }
}
