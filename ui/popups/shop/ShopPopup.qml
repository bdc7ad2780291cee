import QtQuick
import Varnok

FullScreen {
    // As many products to a row as the screen's width holds: three at 16:9 and 4:3, four at 20:9.
    readonly property int productColumns: Math.max(1, Math.floor((products0.rowWidth + 8) / (300 + 8)))

    title: Texts.ex(TextId.MenuShop)
    icon: "Icon_Shop"
    backdrop: "Scene/Menu"
    sideWidth: 250
    header: Row {
        anchors.right: parent.right
        spacing: 6

        CoinPill {
            id: riftPointText
            sprite: "RiftPoint"
        }
        CoinPill {
            id: mileagePointText
            sprite: "MileagePoint"
        }
        GameBasicCoins {
            id: gameBasicCoins
            maxWidth: 560
        }
    }
    side: Item {
        anchors.fill: parent

        Column {
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6

            Tab {
                id: categoryButton0
                width: parent.width
            }
            Tab {
                id: categoryButton1
                width: parent.width
                icon: "Gem"
            }
            Tab {
                id: categoryButton2
                width: parent.width
            }
            Tab {
                id: categoryButton3
                width: parent.width
                icon: "Icon_Pet"
            }
            Tab {
                id: categoryButton4
                width: parent.width
                icon: "Gold"
            }
            Tab {
                id: categoryButton5
                width: parent.width
                icon: "RiftPoint"
            }
            Tab {
                id: categoryButton6
                width: parent.width
                icon: "MileagePoint"
            }
            Tab {
                id: categoryButton7
                width: parent.width
            }
        }
        Label {
            id: localeTMPText0
            x: 12
            y: parent.height - height - 8
            width: parent.width - 24
            height: 60
            wrap: true
            centered: true
            style: Theme.caption
        }
    }

    Inset {
        anchors.fill: parent
    }
    ScrollGrid {
        id: products0
        anchors.fill: parent
        columns: productColumns
        padding: 8
        spacing: 8
    }
    ScrollGrid {
        id: products1
        anchors.fill: parent
        columns: productColumns
        padding: 8
        spacing: 8
    }
    ScrollGrid {
        id: products2
        anchors.fill: parent
        columns: productColumns
        padding: 8
        spacing: 8
    }
    ScrollGrid {
        id: products3
        anchors.fill: parent
        columns: productColumns
        padding: 8
        spacing: 8
    }
    ScrollGrid {
        id: products4
        anchors.fill: parent
        columns: productColumns
        padding: 8
        spacing: 8
    }
    ScrollGrid {
        id: products5
        anchors.fill: parent
        columns: productColumns
        padding: 8
        spacing: 8
    }
    ScrollGrid {
        id: products6
        anchors.fill: parent
        columns: productColumns
        padding: 8
        spacing: 8
    }
    ScrollGrid {
        id: products7
        anchors.fill: parent
        columns: productColumns
        padding: 8
        spacing: 8
    }
}
