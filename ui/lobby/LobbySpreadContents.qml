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
            text: Texts.ex(TextId.MenuMissions)
            Badge {
                id: missionBadge
                visible: false
            }
        }
        MedalButton {
            id: coinBagButton
            icon: "Icon_Bag"
            text: Texts.ex(TextId.MenuPouch)
        }
        MedalButton {
            id: bookButton
            icon: "Icon_ItemBook"
            text: Texts.ex(TextId.MenuBook)
            Badge {
                id: bookBadge
            }
            ContentsLock {
                id: bookLock
                round: true
            }
        }
        MedalButton {
            id: cutSceneButton
            icon: "Icon_Story"
            text: Texts.ex(TextId.MenuStory)
        }
        MedalButton {
            id: rankButton
            icon: "Icon_Ranking"
            text: Texts.ex(TextId.MenuRankings)
            Badge {
                id: rankBadge
                visible: false
            }
        }
        MedalButton {
            id: monthlyButton
            icon: "Icon_Calendar"
            text: Texts.ex(TextId.MenuMonthly)
            Badge {
                id: monthlyBadge
                visible: false
            }
        }
        MedalButton {
            id: seasonButton
            icon: "Icon_Event"
            text: Texts.ex(TextId.MenuSeason)
            Badge {
                id: seasonBadge
                visible: false
            }
        }
        MedalButton {
            id: noticeButton
            icon: "Icon_Notice"
            text: Texts.ex(TextId.MenuNews)
            Badge {
                id: noticeBadge
                visible: false
            }
        }
        MedalButton {
            id: naverCafe
            icon: "Icon_Community"
            text: Texts.ex(TextId.MenuCommunity)
            Badge {
                id: naverCafeBadge
                visible: false
            }
        }
        MedalButton {
            id: couponButton
            icon: "Icon_Coupon"
            text: Texts.ex(TextId.MenuCoupon)
            ContentsLock {
                id: couponLock
                round: true
            }
        }
        MedalButton {
            id: settingButton
            icon: "Icon_Settings"
            text: Texts.ex(TextId.MenuSettings)
        }
    }
}
