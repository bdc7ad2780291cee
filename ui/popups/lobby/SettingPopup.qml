import QtQuick
import Varnok

FullScreen {
    title: Texts.ex(TextId.SettingsTitle)
    icon: "Icon_Settings"
    backdrop: "Scene/Menu"
    sideWidth: 240

    Row {
        anchors.fill: parent
        anchors.margins: 12
        anchors.bottomMargin: _links.height + 20
        spacing: Theme.gap

        SettingGroup {
            title: Texts.ex(TextId.SettingsGame)

            SettingRow {
                id: bgmButton

                icon: selected ? "Setting_Icon_Bgm_On" : "Setting_Icon_Bgm_Off"
                text: Texts.ex(TextId.Music)
            }
            SettingRow {
                id: effectSoundButton

                icon: selected ? "Setting_Icon_Sound_On" : "Setting_Icon_Sound_Off"
                text: Texts.ex(TextId.Sounds)
            }
            SettingRow {
                id: vibrationButton

                icon: selected ? "Setting_Icon_Phone_On" : "Setting_Icon_Phone_Off"
                text: Texts.ex(TextId.ScreenShake)
            }
            SettingRow {
                id: varnokTitleButton

                icon: selected ? "Setting_Icon_VanrokTitle_On" : "Setting_Icon_VanrokTitle_Off"
                text: Texts.ex(TextId.ShowTitle)
            }
            SettingRow {
                id: languageButton

                icon: "Icon_Language"
                text: Texts.ex(TextId.SettingsLanguage)
                leadsOn: true
            }
        }
        SettingGroup {
            title: Texts.ex(TextId.Notifications)

            SettingRow {
                id: pushAllButton

                icon: "Icon_All"
                text: Texts.ex(TextId.NotificationsAll)
            }
            SettingRow {
                id: pushGameButton

                icon: "Icon_Gift"
                text: Texts.ex(TextId.RewardsReady)
            }
            SettingRow {
                id: pushNoticeButton

                icon: "Icon_Notice"
                text: Texts.ex(TextId.NewsAndEvents)
            }
            SettingRow {
                id: pushNightButton

                icon: "Icon_Moon"
                text: Texts.ex(TextId.AlsoAtNight)
            }
            SettingRow {
                id: developerButton

                icon: "Icon_Settings"
                text: Texts.ex(TextId.DevMenuTitle)
                leadsOn: true
            }
        }
        SettingGroup {
            title: Texts.ex(TextId.SettingsAccount)

            SettingRow {
                id: corvexButton
            }
            SettingRow {
                id: sunButton
            }
            SettingRow {
                id: leafGamesButton
            }
            SettingRow {
                id: leafButton
            }
            SettingRow {
                id: waveButton
            }
            SettingRow {
                id: logoutButton

                icon: selected ? "Icon_Guest" : "Icon_Exit"
                text: selected ? Texts.ex(TextId.PlayingAsGuest) : Texts.ex(TextId.SignOut)
            }
        }
    }
    Row {
        id: _links

        readonly property real buttonWidth: (width - 4 * spacing) / 5

        x: 12
        y: parent.height - height - 10
        width: parent.width - 24
        spacing: Theme.gap

        TextButton {
            id: termsButton

            width: _links.buttonWidth
            face: Theme.darkFace
            icon: "Icon_Mission"
            text: Texts.ex(TextId.SettingsTerms)
            textSize: 17
        }
        TextButton {
            id: supportButton

            width: _links.buttonWidth
            face: Theme.darkFace
            icon: "Icon_Help"
            text: Texts.ex(TextId.SettingsSupport)
            textSize: 17
        }
        TextButton {
            id: homePageButton

            width: _links.buttonWidth
            face: Theme.darkFace
            icon: "Icon_Home"
            text: Texts.ex(TextId.HomePage)
            textSize: 17
        }
        TextButton {
            id: fontLicenseButton

            width: _links.buttonWidth
            face: Theme.darkFace
            icon: "Icon_Info"
            text: Texts.ex(TextId.FontLicence)
            textSize: 17
        }
        TextButton {
            id: libraryLicenseButton

            width: _links.buttonWidth
            face: Theme.darkFace
            icon: "Icon_Info"
            text: Texts.ex(TextId.QtLicence)
            textSize: 17
        }
    }

    side: Column {
        x: 8
        width: parent.width - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Item {
            width: parent.width
            height: 220

            HeroAtSunset {
            }
        }
        Label {
            width: parent.width
            style: Theme.caption
            color: Theme.textMuted
            centered: true
            text: Texts.ex(TextId.SettingsName)
        }
        Label {
            id: nickNameText

            width: parent.width
            style: Theme.name
            color: Theme.goldLight
            centered: true
        }
        Rule {
            width: parent.width
        }
        Inset {
            width: parent.width
            height: 58

            Label {
                id: csCodeText

                x: 10
                width: copyButton.x - x - 4
                height: parent.height
                style: Theme.caption
            }
            IconButton {
                id: copyButton

                x: parent.width - width - 4
                y: 4
                width: Theme.leastTappable
                icon: "Icon_Copy"
            }
        }
        TextButton {
            id: profileButton

            width: parent.width
            face: Theme.darkFace
            icon: "Icon_Account"
            text: Texts.ex(TextId.SettingsProfile)
        }
        TextButton {
            id: storiesButton

            width: parent.width
            face: Theme.darkFace
            icon: "Icon_Story"
            text: Texts.ex(TextId.SettingsStories)
        }
        TextButton {
            id: deleteAccountButton

            width: parent.width
            face: Theme.darkFace
            icon: "Icon_Trash"
            text: Texts.ex(TextId.SettingsDeleteAccount)
        }
        Tappable {
            id: versionButton

            property alias text: _version.text

            width: parent.width
            height: Theme.leastTappable

            Label {
                id: _version

                anchors.fill: parent
                style: Theme.caption
                color: Theme.textMuted
                centered: true
            }
        }
    }
}
