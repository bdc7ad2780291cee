import QtQuick
import Varnok

Column {
    width: 186
    spacing: 4

    Label {
        width: parent.width
        height: 32
        centered: true
        style: Theme.heading
        text: Texts.ex(TextId.Weapon)
    }
    Rule {
        width: parent.width
    }
    Grid {
        columns: 3
        spacing: 6
        bottomPadding: 8

        IconButton {
            id: weaponAll

            width: 58
            icon: "Icon_All"
        }
        IconButton {
            id: weaponSword

            width: 58
            icon: "Sword"
        }
        IconButton {
            id: weaponAxe

            width: 58
            icon: "Axe"
        }
        IconButton {
            id: weaponSpear

            width: 58
            icon: "Spear"
        }
        IconButton {
            id: weaponMace

            width: 58
            icon: "Mace"
        }
    }
    Label {
        width: parent.width
        height: 32
        centered: true
        style: Theme.heading
        text: Texts.ex(TextId.Element)
    }
    Rule {
        width: parent.width
    }
    Grid {
        columns: 3
        spacing: 6
        bottomPadding: 8

        IconButton {
            id: attributeAll

            width: 58
            icon: "Icon_All"
        }
        IconButton {
            id: attributeRock

            width: 58
            icon: "Rock"
        }
        IconButton {
            id: attributePaper

            width: 58
            icon: "Paper"
        }
        IconButton {
            id: attributeScissors

            width: 58
            icon: "Scissors"
        }
    }
}
