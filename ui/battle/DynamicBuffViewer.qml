import QtQuick
import Varnok

Picture {
    width: 44
    height: 44
    visible: false
    sprite: "Kit/Medal"

    RadialFill {
        id: coolTimeFillImage
        anchors.fill: parent
        anchors.margins: 5
        sprite: "Kit/Disc"
        color: Theme.goldDark
    }
    Icon {
        id: dynamicBuffImage
        anchors.centerIn: parent
        size: 30
    }
    Icon {
        id: petImage
        x: 26
        y: -6
        size: 24
    }
    Label {
        id: coolTimeValueText
        y: 34
        width: parent.width
        centered: true
        style: Theme.outlinedCaption
    }
}
