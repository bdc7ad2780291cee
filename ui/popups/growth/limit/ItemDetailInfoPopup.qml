import QtQuick
import Varnok

// What an item can become: its potentials on the left, its set on the right.
Dialog {
    title: Texts.ex(TextId.ItemDetailTitle)
    panelWidth: 960
    panelHeight: 560
    // An item of no set leaves paper to spare.
    wash: !setRoot.visible

    LimitUpDetailInfo {
        id: limitUpDetailInfo

        x: 4
        y: 0
    }
    Column {
        id: setRoot

        x: parent.width - 430
        y: 0
        spacing: 8

        Label {
            width: 420
            height: 28
            style: Theme.paperName
            text: Texts.ex(TextId.ItemDetailSetItems)
        }
        ItemSetInfo_SmallPopup {
            id: itemSetInfo_Small
        }
        LimitUpSetPassiveDetailInfo {
            id: limitUpSetPassiveDetailInfo
        }
    }
}
