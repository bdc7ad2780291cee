import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.BookTitle)
    panelWidth: 1120
    panelHeight: 640

    Row {
        id: _tabs

        spacing: Theme.gap

        Tab {
            id: itemBookTab

            width: 200
            text: Texts.ex(TextId.ItemBookTab)
        }
        Tab {
            id: collectionTab

            width: 200
            text: Texts.ex(TextId.CollectionTab)
        }
    }
    TextButton {
        id: allRewardGainButton

        anchors.right: parent.right
        width: 220
        face: Theme.jadeFace
        text: Texts.ex(TextId.ClaimAll)
    }
    Row {
        id: _categories

        y: 60
        spacing: 4

        Tab {
            id: category0
            width: 128
            text: Texts.ex(TextId.Sword)
        }
        Tab {
            id: category1
            width: 128
            text: Texts.ex(TextId.Axe)
        }
        Tab {
            id: category2
            width: 128
            text: Texts.ex(TextId.Spear)
        }
        Tab {
            id: category3
            width: 128
            text: Texts.ex(TextId.Mace)
        }
        Tab {
            id: category4
            width: 128
            text: Texts.ex(TextId.Armor)
        }
        Tab {
            id: category5
            width: 128
            text: Texts.ex(TextId.Shoes)
        }
        Tab {
            id: category6
            width: 128
            text: Texts.ex(TextId.Necklace)
        }
        Tab {
            id: category7
            width: 128
            text: Texts.ex(TextId.Ring)
        }
    }
    Inset {
        anchors.fill: parent
        anchors.topMargin: 120
        paper: true

        ScrollGrid {
            id: itemBookSlotRoot

            anchors.fill: parent
            anchors.margins: Theme.gap
            columns: 8
            spacing: 12
        }
    }
}
