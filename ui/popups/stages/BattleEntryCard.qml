import QtQuick
import Varnok

Item {
    property alias map: _map.sprite
    property alias icon: _name.icon
    readonly property alias text: _name.text
    /// The number of the kind's name, which the card shows in the game's language.
    property int titleText: 0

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
        text: titleText ? Texts.ex(titleText) : ""
    }
    Tappable {
        id: cardButton
        anchors.fill: parent
    }
    ContentsLock {
        id: contentsLock
    }
}
