import QtQuick
import Varnok

Item {
    // Where a hand should point for the claim: at the card, or at the medal while the card is folded away.
    readonly property point claimPoint: clickGuideRoot.visible ? Qt.point(guideFingers.x, guideFingers.y) : Qt.point(40, 60)
    readonly property bool pointing: guideFingers.visible

    width: 392
    height: 96

    // Without a width, so that the card folds towards the medal.
    Item {
        id: clickGuideRoot
        x: 30

        Card {
            id: clickGuideBgImage
            width: 362
            height: 96

            Tappable {
                id: completeButton
                anchors.fill: parent
            }
            Icon {
                id: rewardBgImage
                x: 32
                y: 17
                size: 62
                Icon {
                    id: rewardTypeImage
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    size: 40
                }
                Label {
                    id: rewardValueText
                    x: -6
                    y: 38
                    width: 74
                    centered: true
                    style: Theme.outlinedCaption
                }
            }
            Label {
                id: guideNumberText
                x: 102
                y: 5
                width: 194
                height: 20
                style: Theme.paperCaption
                color: Theme.vermilion
            }
            Label {
                id: guideText
                x: 102
                y: 23
                width: 198
                // Two lines keep clear of the bar under them.
                height: 41
                style: Theme.paperBody
                size: 16
                wrap: true
            }
            ProgressBar {
                id: guideCountText
                x: 102
                y: 67
                width: 194
            }
            Picture {
                id: claimMark
                anchors.fill: guideDirectPopupMove
                visible: false
                sprite: Theme.goldFace
                Icon {
                    x: 8
                    y: 7
                    sprite: "Icon_Check"
                }
            }
            IconButton {
                id: guideDirectPopupMove
                x: 303
                y: 23
                width: 48
                face: Theme.jadeFace
                icon: "Icon_Forward"
            }
        }
    }
    Tappable {
        id: openToggle
        y: 20
        width: 56
        height: 56
        Picture {
            id: smallGuideBgImage
            anchors.fill: parent
        }
        Icon {
            id: smallGuideMainImage
            anchors.centerIn: parent
            anchors.verticalCenterOffset: openToggle.pressed ? 2 : 0
            size: 36
        }
    }
    GuideFingers {
        id: guideFingers
        x: 358
        y: 58
    }
}
