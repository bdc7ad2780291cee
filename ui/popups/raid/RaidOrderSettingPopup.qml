import QtQuick
import Varnok

// The raid party's order: four places, what each deals, and the ways to the bag and the wardrobe.
Panel {
    width: 1248
    height: 560

    Label {
        x: 24
        y: 14
        height: 32
        style: Theme.heading
        text: Texts.ex(TextId.RaidOrderTitle)
    }
    Item {
        id: characterRoot
        x: 20
        y: 54
        width: parent.width - 40
        height: 440

        Row {
            spacing: 12

            Column {
                spacing: 6
                RaidCharacterOrderView {
                    id: raidCharacterOrderView0
                }
                Label {
                    id: characterOrderExplain0
                    width: 290
                    height: 44
                    style: Theme.caption
                }
            }
            Column {
                spacing: 6
                RaidCharacterOrderView {
                    id: raidCharacterOrderView1
                }
                Label {
                    id: characterOrderExplain1
                    width: 290
                    height: 44
                    style: Theme.caption
                }
            }
            Column {
                spacing: 6
                RaidCharacterOrderView {
                    id: raidCharacterOrderView2
                }
                Label {
                    id: characterOrderExplain2
                    width: 290
                    height: 44
                    style: Theme.caption
                }
            }
            Column {
                spacing: 6
                RaidCharacterOrderView {
                    id: raidCharacterOrderView3
                }
                Label {
                    id: characterOrderExplain3
                    width: 290
                    height: 44
                    style: Theme.caption
                }
            }
        }
    }
    Row {
        x: 20
        y: parent.height - 62
        spacing: 8

        StageToolButton {
            id: inventoryButton
            icon: "Icon_Bag"
            text: Texts.ex(TextId.RaidOrderBag)
        }
        StageToolButton {
            id: costumeButton
            icon: "Icon_Costume"
            text: Texts.ex(TextId.RaidOrderCostumes)
        }
    }
}
