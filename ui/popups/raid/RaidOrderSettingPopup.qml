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
        x: 16
        y: 54
        width: parent.width - 32
        height: 440

        // Each place and its caption in an item rather than a column: opening a place's list makes the place the
        // last of its siblings, and a column would then lay it out below its own caption.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Item {
                width: 290
                height: 430
                RaidCharacterOrderView {
                    id: raidCharacterOrderView0
                }
                Label {
                    id: characterOrderExplain0
                    y: raidCharacterOrderView0.height + 6
                    width: 290
                    height: 44
                    style: Theme.caption
                }
            }
            Item {
                width: 290
                height: 430
                RaidCharacterOrderView {
                    id: raidCharacterOrderView1
                }
                Label {
                    id: characterOrderExplain1
                    y: raidCharacterOrderView1.height + 6
                    width: 290
                    height: 44
                    style: Theme.caption
                }
            }
            Item {
                width: 290
                height: 430
                RaidCharacterOrderView {
                    id: raidCharacterOrderView2
                }
                Label {
                    id: characterOrderExplain2
                    y: raidCharacterOrderView2.height + 6
                    width: 290
                    height: 44
                    style: Theme.caption
                }
            }
            Item {
                width: 290
                height: 430
                RaidCharacterOrderView {
                    id: raidCharacterOrderView3
                }
                Label {
                    id: characterOrderExplain3
                    y: raidCharacterOrderView3.height + 6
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
