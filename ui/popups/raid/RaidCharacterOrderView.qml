import QtQuick
import Varnok

// One place of the raid party, and the list of styles to put there.
Card {
    width: 290
    height: 380

    Label {
        id: characterOrderNameText
        y: 8
        width: parent.width
        height: 30
        centered: true
        style: Theme.paperName
    }
    RaidCharacterInfoView {
        id: raidCharacterInfoView
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
    }
    RaidEmptyPlace {
        id: characterEmptyRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
    }
    Pill {
        id: characterCurrentWeaponRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 222
        height: 40
        text: currentWeaponNameText.text
        icon: currentWeaponImage.sprite
        style: Theme.body

        Picture {
            id: currentWeaponImage
            visible: false
        }
        Label {
            id: currentWeaponNameText
            visible: false
        }
    }
    TextButton {
        id: selectButton
        x: 16
        y: parent.height - 66
        width: clearButton.visible ? 160 : parent.width - 32
        height: 50
        icon: "Icon_Edit"
        text: Texts.ex(TextId.RaidOrderChoose)
    }
    TextButton {
        id: clearButton
        x: parent.width - width - 16
        y: parent.height - 66
        width: 94
        height: 50
        text: Texts.ex(TextId.RaidOrderClear)
    }
    Panel {
        id: characterSelectListRoot
        x: 8
        y: 40
        width: parent.width - 16
        height: 330

        // Below the list's cross, and above the place's own buttons.
        Column {
            x: 16
            y: 50
            spacing: 6

            TextButton {
                id: weaponTypeButton0
                width: 226
                height: 50
                icon: "Sword"
                text: Texts.ex(TextId.SwordWeapon)
            }
            TextButton {
                id: weaponTypeButton1
                width: 226
                height: 50
                icon: "Axe"
                text: Texts.ex(TextId.AxeWeapon)
            }
            TextButton {
                id: weaponTypeButton2
                width: 226
                height: 50
                icon: "Spear"
                text: Texts.ex(TextId.SpearWeapon)
            }
            TextButton {
                id: weaponTypeButton3
                width: 226
                height: 50
                icon: "Mace"
                text: Texts.ex(TextId.MaceWeapon)
            }
        }
        CloseButton {
            id: closeSelectListButton
            x: parent.width - width + 6
            y: -14
        }
    }
}
