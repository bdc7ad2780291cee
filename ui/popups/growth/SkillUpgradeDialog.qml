import QtQuick
import Varnok

// A dialog that opens with a skill's picture, name and level. Its other children begin at `bodyTop`.
Dialog {
    readonly property real bodyTop: 122

    panelWidth: 620

    Swash {
        x: 96
        y: 8
        width: parent.width - x
        height: 54
    }
    SkillIcon {
        id: skillIcon

        x: 12
        y: 6
        size: 100
    }
    Label {
        id: nameText

        x: 132
        y: 8
        width: parent.width - x - 70
        height: 54
        style: Theme.title
    }
    Label {
        id: levelText

        x: 132
        y: 64
        width: 300
        height: 40
        style: Theme.paperName
        size: 26
        color: Theme.jade
    }
}
