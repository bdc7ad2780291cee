import QtQuick
import Varnok

// Lies on the scenery, in whose coordinates it is laid out.
Item {
    anchors.centerIn: parent
    width: 1280
    height: 720

    Picture {
        id: varnokTitleImage
        x: 474
        y: 128
        width: 236
        height: 44
    }
    BuildingButton {
        id: mindButton
        x: 985
        y: 165
        width: 150
        height: 263
        plaqueOffset: 10
        icon: "Icon_Mind"
        text: Texts.ex(TextId.MindTower)
        ContentsLock {
            id: mindLock
            iconSize: 32
            iconOffset: 31 - width / 2
        }
        GuideFingers {
            id: mindFinger
            x: parent.width / 2
            y: 2
            fromAbove: true
        }
    }
    BuildingButton {
        id: forceButton
        x: 410
        y: 230
        width: 330
        height: 262
        plaqueOffset: -81
        icon: "Icon_Force"
        text: Texts.ex(TextId.ForceHall)
        ContentsLock {
            id: forceLock
            iconSize: 32
            iconOffset: 31 - width / 2
        }
        TimedUpgradeMark {
            id: forceUpgradeMark
        }
        GuideFingers {
            id: forceFinger
            x: parent.width / 2
            y: 2
            fromAbove: true
        }
    }
    BuildingButton {
        id: buffButton
        x: 828
        y: 340
        width: 164
        height: 232
        plaqueOffset: 4
        icon: "Icon_Buff"
        text: Texts.ex(TextId.BuffShrine)
        ContentsLock {
            id: buffLock
            iconSize: 32
            iconOffset: 31 - width / 2
        }
        TimedUpgradeMark {
            id: buffUpgradeMark
        }
        GuideFingers {
            id: buffFinger
            x: parent.width / 2
            // Its bounce stays clear of the shrine's sign.
            y: -24
            fromAbove: true
        }
    }
    // Its sign stands on the forge's deck, clear of the guide's hands over the dock's tabs below.
    BuildingButton {
        id: forgeButton
        x: 176
        y: 392
        width: 220
        height: 156
        icon: "Icon_Forge"
        text: Texts.ex(TextId.Forge)
        ContentsLock {
            id: forgeLock
            iconSize: 32
            iconOffset: 31 - width / 2
        }
        GuideFingers {
            id: forgeFinger
            x: parent.width / 2
            y: 2
            fromAbove: true
        }
    }
}
