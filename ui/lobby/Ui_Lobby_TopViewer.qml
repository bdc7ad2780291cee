import QtQuick
import Varnok

Item {
    readonly property real cornerWidth: _corner.width

    anchors.fill: parent

    Panel {
        x: 52
        y: 18
        width: 304
        height: 62
        Label {
            id: userNickname
            x: 52
            y: 4
            width: 236
            height: 30
            style: Theme.name
            size: 20
        }
        Label {
            id: userLevel
            x: 52
            y: 33
            width: 58
            height: 22
            size: 15
            color: Theme.gold
        }
        ProgressBar {
            id: userExpProgressBar
            x: 112
            y: 34
            width: 178
        }
    }
    Icon {
        id: portraitImage
        x: 12
        y: 7
        size: 84
    }
    Column {
        x: 24
        y: guideMission.visible ? 208 : 108
        spacing: 20
        MedalButton {
            id: beginnerAttendanceIcon
            icon: "Icon_Calendar"
            text: Texts.ex(TextId.SevenDays)
            Badge {
                id: beginnerAttendanceBadge
                visible: false
            }
        }
        MedalButton {
            id: beginnerBuffIcon
            icon: "Icon_Boost"
            text: Texts.ex(TextId.Boost)
        }
        MedalButton {
            id: varnokMissionIcon
            icon: "Icon_Title"
            text: Texts.ex(TextId.VarnokMissions)
            Badge {
                id: varnokMissionBadge
            }
        }
    }
    // The fold-out menu opens over these columns. Past four icons a second column starts to the left, clear of the
    // battle button's hand.
    Grid {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 92
        rows: 4
        flow: Grid.TopToBottom
        layoutDirection: Qt.RightToLeft
        rowSpacing: 20
        columnSpacing: 12
        visible: !lobbySpreadContents.visible
        MedalButton {
            id: stagePassIcon
            icon: "Icon_Pass"
            text: Texts.ex(TextId.Pass)
            Badge {
                id: stagePassBadge
                visible: false
            }
        }
        MedalButton {
            id: firstPurchaseIcon
            icon: "Icon_Gift"
            text: Texts.ex(TextId.FirstBuy)
        }
        MedalButton {
            id: eventShopIcon
            icon: "Icon_Event"
            text: Texts.ex(TextId.Event)
        }
        MedalButton {
            id: timeRewardIcon
            icon: "Icon_Hourglass"
            text: Texts.ex(TextId.TimeReward)
        }
        LobbyDailyGemPackage {
            id: lobbyDailyGemPackage
        }
        MedalButton {
            id: playTimeIcon
            icon: "Icon_Clock"
            text: Texts.ex(TextId.PlayTime)
            Badge {
                id: playTimeBadge
                visible: false
            }
        }
    }
    GuideMission {
        id: guideMission
        x: Theme.margin
        y: 98
    }
    // Stands in for the card's own hand, so that there are never two.
    Item {
        x: guideMission.x + guideMission.claimPoint.x
        y: guideMission.y + guideMission.claimPoint.y
        visible: guideMission.visible && !guideMission.pointing
        GuideFingers {
            id: completeGuideFingers
        }
    }
    Tappable {
        id: profileButton
        x: 12
        y: 7
        width: 344
        height: 84
        GuideFingers {
            id: profileFinger
            x: 60
            y: 60
        }
    }
    Row {
        id: _corner
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 12
        spacing: 10
        MedalButton {
            id: mailButton
            icon: "Icon_Mail"
            Badge {
                id: mailBadge
                visible: false
            }
        }
        MedalButton {
            id: menuButton
            icon: "Icon_Menu"
            Badge {
                id: menuBadge
                visible: false
            }
        }
    }
    LobbySpreadContents {
        id: lobbySpreadContents
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 78
    }
}
