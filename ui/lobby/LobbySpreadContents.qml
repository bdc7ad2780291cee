import QtQuick
import Varnok

Panel {
    width: _entries.width + 56
    height: _entries.height + 54
    visible: false

    Blocker {
        anchors.fill: parent
    }
    Grid {
        id: _entries
        x: 28
        y: 22
        columns: 3
        columnSpacing: 28
        rowSpacing: 24
        MedalButton {
            id: missionButton
            icon: "Icon_Mission"
            text: Texts.ex(2241)
            Badge {
                id: missionBadge
                visible: false
            }
        }
        MedalButton {
            id: coinBagButton
            icon: "Icon_Bag"
            text: Texts.ex(2242)
        }
        MedalButton {
            id: bookButton
            icon: "Icon_ItemBook"
            text: Texts.ex(2243)
            ContentsLock {
                id: bookLock
                round: true
            }
        }
        MedalButton {
            id: cutSceneButton
            icon: "Icon_Story"
            text: Texts.ex(2244)
        }
        MedalButton {
            id: rankButton
            icon: "Icon_Ranking"
            text: Texts.ex(2245)
        }
        MedalButton {
            id: monthlyButton
            icon: "Icon_Calendar"
            text: Texts.ex(2246)
        }
        MedalButton {
            id: seasonButton
            icon: "Icon_Event"
            text: Texts.ex(2247)
        }
        MedalButton {
            id: noticeButton
            icon: "Icon_Notice"
            text: Texts.ex(2248)
            Badge {
                id: noticeBadge
                visible: false
            }
        }
        MedalButton {
            id: naverCafe
            icon: "Icon_Community"
            text: Texts.ex(2249)
            Badge {
                id: naverCafeBadge
                visible: false
            }
        }
        MedalButton {
            id: couponButton
            icon: "Icon_Coupon"
            text: Texts.ex(2250)
            ContentsLock {
                id: couponLock
                round: true
            }
        }
        MedalButton {
            id: settingButton
            icon: "Icon_Settings"
            text: Texts.ex(2251)
        }
    }
}
