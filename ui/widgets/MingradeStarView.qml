import QtQuick
import Varnok

// Nothing may lie on the stars: a badge over the last one makes the grade read lower.
Row {
    id: _stars

    property real size: 16
    readonly property bool showsGrade: true

    height: size
    spacing: -Math.round(size / 5)

    Icon {
        id: gradeStar0
        visible: false
        size: _stars.size
        sprite: "Kit/StarOn"
    }
    Icon {
        id: gradeStar1
        visible: false
        size: _stars.size
        sprite: "Kit/StarOn"
    }
    Icon {
        id: gradeStar2
        visible: false
        size: _stars.size
        sprite: "Kit/StarOn"
    }
    Icon {
        id: gradeStar3
        visible: false
        size: _stars.size
        sprite: "Kit/StarOn"
    }
    Icon {
        id: gradeStar4
        visible: false
        size: _stars.size
        sprite: "Kit/StarOn"
    }
    Icon {
        id: gradeStar5
        visible: false
        size: _stars.size
        sprite: "Kit/StarOn"
    }
}
