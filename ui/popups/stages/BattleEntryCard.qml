import QtQuick
import Varnok

Item {
    property alias map: _map.sprite
    property alias icon: _name.icon
    property alias text: _name.text

    width: 294
    height: 140
    visible: false

    StageMap {
        id: _map
        anchors.fill: parent
        color: cardButton.pressed ? Theme.textDisabled : Theme.white
    }
    Swash {
        id: _name
        x: 4
        y: parent.height - 52
        width: parent.width - 8
    }
    Tappable {
        id: cardButton
        anchors.fill: parent
    }
    ContentsLock {
        id: contentsLock
    }
}
