import QtQuick
import Varnok

Dialog {
    visible: false
    title: Texts.ex(TextId.EquipmentFilter)
    dark: true
    panelWidth: 636
    panelHeight: 520

    Label {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44
        wrap: true
        centered: true
        text: Texts.ex(TextId.FilterNote)
    }
    Column {
        spacing: 6
        Label {
            width: 280
            height: 36
            centered: true
            style: Theme.heading
            text: Texts.ex(TextId.Rarity)
        }
        MaterialTick {
            id: minGradeCheck0
        }
        MaterialTick {
            id: minGradeCheck1
        }
        MaterialTick {
            id: minGradeCheck2
        }
        MaterialTick {
            id: minGradeCheck3
        }
        MaterialTick {
            id: minGradeCheck4
        }
        MaterialTick {
            id: minGradeCheck5
        }
    }
    Column {
        x: 300
        spacing: 6
        Label {
            width: 280
            height: 36
            centered: true
            style: Theme.heading
            text: Texts.ex(TextId.Stars)
        }
        MaterialTick {
            id: gradeCheck0
            stars: 1
        }
        MaterialTick {
            id: gradeCheck1
            stars: 2
        }
        MaterialTick {
            id: gradeCheck2
            stars: 3
        }
        MaterialTick {
            id: gradeCheck3
            stars: 4
        }
        MaterialTick {
            id: gradeCheck4
            stars: 5
        }
        MaterialTick {
            id: gradeCheck5
            stars: 6
        }
    }
}
