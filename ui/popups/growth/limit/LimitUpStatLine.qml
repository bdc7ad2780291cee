import QtQuick
import Varnok

// A stat now and at the next grade.
Item {
    width: 396
    height: 30

    Label {
        id: statTitleText

        width: 140
        height: parent.height
        style: Theme.body
        color: Theme.textMuted
    }
    Label {
        id: currentValueText

        x: 140
        width: 100
        height: parent.height
        horizontalAlignment: Text.AlignRight
    }
    Icon {
        x: 248
        anchors.verticalCenter: parent.verticalCenter
        size: 22
        sprite: "Icon_ArrowRight"
    }
    Label {
        id: afterValueText

        anchors.right: parent.right
        width: 110
        height: parent.height
        horizontalAlignment: Text.AlignRight
        color: Theme.bonus
    }
}
