import QtQuick
import Varnok

Panel {
    id: _board

    width: Math.max(720, Math.min(1200, itemsRoot.width + 64))
    height: 228

    Label {
        y: 12
        width: parent.width
        centered: true
        style: Theme.heading
        text: Texts.ex(TextId.ResultRewards)
    }
    Rule {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 320
    }
    ScrollList {
        id: _list
        x: 20
        y: 52
        width: parent.width - 40
        height: 172
        horizontal: true

        Item {
            width: Math.max(_list.width, itemsRoot.width)
            height: 156

            Row {
                id: itemsRoot
                x: (parent.width - width) / 2
                spacing: 6
            }
        }
    }
}
