import QtQuick
import Varnok

// The trip's chapters, each fought through once.
FullScreen {
    title: Texts.ex(TextId.Journey)
    icon: "Icon_StageTrip"
    backdrop: "Scene/Menu"

    StageMap {
        id: _map
        x: 10
        y: 10
        width: parent.width - 20
        height: 150
        sprite: "Map/TripMap_1/Preview"

        Pill {
            x: 14
            y: parent.height - 46
            height: 34
            icon: "Icon_Map"
            style: Theme.body
            text: Texts.ex(TextId.TripNote)
        }
    }
    // A faint landscape under the few chapters, which leave paper to spare.
    Item {
        id: _wash

        anchors.fill: parent

        Picture {
            x: 10
            y: _wash.height - height - 10
            width: _wash.width / 2 - 10
            height: width * implicitHeight / implicitWidth
            mirror: true
            opacity: 0.7
            sprite: "Kit/Wash"
        }
        Picture {
            x: _wash.width / 2
            y: _wash.height - height - 10
            width: _wash.width / 2 - 10
            height: width * implicitHeight / implicitWidth
            opacity: 0.7
            sprite: "Kit/Wash"
        }
    }
    ScrollGrid {
        id: chapterList
        x: 10
        y: _map.height + 20
        width: parent.width - 20
        height: parent.height - y - 10
        columns: 3
        spacing: 10
        padding: 4
    }
}
