import QtQuick
import Varnok

// A gauge with a text on it.
Item {
    property alias fill: _front.fill
    property alias sprite: _front.sprite
    property alias color: _front.color
    property alias text: _caption.text
    property alias rearColor: _rear.color

    width: 240
    height: 20

    Picture {
        anchors.fill: parent
        sprite: "Kit/BarTrack"
    }
    Picture {
        id: _rear

        anchors.fill: _front
        sprite: "Kit/BarWhite"
        color: Theme.clear
    }
    Picture {
        id: _front

        anchors.fill: parent
        anchors.margins: 2
        sprite: Qt.colorEqual(color, Theme.white) ? "Kit/BarProgress" : "Kit/BarWhite"
        fill: 0
    }
    Label {
        id: _caption

        anchors.fill: _front
        centered: true
        style: Theme.outlinedCaption
        outline: 1.7
    }
}
