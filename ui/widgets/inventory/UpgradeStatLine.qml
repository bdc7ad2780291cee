import QtQuick
import Varnok

// A stat before and after an upgrade.
Item {
    width: parent ? parent.width : 360
    height: 34

    Label {
        id: statTitleText

        x: 10
        width: parent.width * 0.34
        height: parent.height
        style: Theme.body
        color: Theme.textMuted
    }
    Label {
        id: currentValueText

        x: parent.width * 0.36
        width: parent.width * 0.24
        height: parent.height
        horizontalAlignment: Text.AlignRight
        style: Theme.name
    }
    Label {
        x: parent.width * 0.62
        width: parent.width * 0.08
        height: parent.height
        centered: true
        style: Theme.name
        color: Theme.goldLight
        text: "→"
    }
    Label {
        id: afterValueText

        anchors.right: parent.right
        anchors.rightMargin: 10
        width: parent.width * 0.28
        height: parent.height
        horizontalAlignment: Text.AlignRight
        style: Theme.name
        color: Theme.bonus
    }
}
