import QtQuick
import Varnok

// The three boxes of one main type, above its milestone.
FullScreen {
    title: Texts.ex(TextId.ForgeTitle)
    icon: "Icon_Forge"
    backdrop: "Scene/Menu"

    header: Item {
        anchors.fill: parent

        CheckBox {
            id: gachaDirectionButton

            anchors.verticalCenter: parent.verticalCenter
            width: 240
            text: Texts.ex(TextId.SkipOpening)
            selected: gachaDirectionPassState.visible
        }
        Item {
            id: gachaDirectionPassState

            visible: false
        }
        GameBasicCoins {
            id: gameBasicCoins

            anchors.right: parent.right
        }
    }

    Label {
        id: mainTypeText

        anchors.horizontalCenter: parent.horizontalCenter
        y: boxRow.y - 42
        width: 400
        height: 30
        centered: true
        style: Theme.paperName
    }
    // Under the heading, which has a band of its own at the top of a 16:9 screen; a taller one centres the boxes over
    // the milestone rather than leave a band of bare paper between them.
    Row {
        id: boxRow

        anchors.horizontalCenter: parent.horizontalCenter
        y: 54 + Math.max(0, (itemGachaRewardState.y - 68 - height) / 2)
        spacing: 27

        ItemGachaBase {
            id: commonBox
        }
        ItemGachaBase {
            id: rareBox
        }
        ItemGachaBase {
            id: epicBox
        }
    }
    ItemGachaRewardState {
        id: itemGachaRewardState

        anchors.bottom: parent.bottom
    }
}
