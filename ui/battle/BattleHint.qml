import QtQuick
import Varnok

// A speech bubble about a button below it or, with `pointsUp`, above it. `tailX` is where it points.
Picture {
    property alias text: _text.text
    property bool pointsUp: false
    property real tailX: width / 2

    width: 236
    height: 62
    visible: false
    sprite: "Battle/Hint"

    Picture {
        x: parent.tailX - width / 2
        y: parent.pointsUp ? 7 - height : parent.height - 7
        rotation: parent.pointsUp ? 180 : 0
        sprite: "Battle/HintTail"
    }
    Label {
        id: _text
        anchors.fill: parent
        anchors.margins: 9
        centered: true
        wrap: true
        style: Theme.paperBody
        size: 15
    }
}
