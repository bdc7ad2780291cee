import QtQuick
import Varnok

// A coin that a stage pays. `once` marks the reward of its first clear. Three fill a line of its `Flow`.
Item {
    id: _reward

    property alias icon: _icon.sprite
    property alias name: _name.text
    property alias text: _value.text
    property bool once: false

    width: Math.floor((parent.width - 2 * parent.spacing) / 3)
    height: 52

    Inset {
        anchors.fill: parent
        paper: true
    }
    Icon {
        id: _icon
        x: 5
        y: 8
        size: 36
    }
    Label {
        id: _name
        x: 44
        y: 3
        width: parent.width - x - 2
        height: 20
        visible: !_reward.once
        style: Theme.paperCaption
    }
    Label {
        anchors.fill: _name
        visible: _reward.once
        style: Theme.paperCaption
        color: Theme.vermilion
        text: Texts.ex(TextId.FirstClear)
    }
    Label {
        id: _value
        x: 44
        y: 22
        width: parent.width - x - 2
        height: 26
        style: Theme.paperBody
        size: 19
    }
}
