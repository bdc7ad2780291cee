import QtQuick
import Varnok

// One rarity of the bulk sale.
Item {
    width: parent ? parent.width : 400
    height: 34

    Label {
        id: gradeText

        x: 16
        width: parent.width * 0.6
        height: parent.height
        style: Theme.name
    }
    Label {
        id: countText

        anchors.right: parent.right
        anchors.rightMargin: 16
        width: parent.width * 0.3
        height: parent.height
        horizontalAlignment: Text.AlignRight
        style: Theme.body
    }
}
