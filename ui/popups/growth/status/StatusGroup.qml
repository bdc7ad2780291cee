import QtQuick
import Varnok

// A group of the status sheet: its rows in two columns, under a heading where a part of the sheet begins.
Column {
    width: 920
    spacing: 4

    Swash {
        id: groupTitleText

        width: 320
        height: 40
        sprite: "Kit/SwashInk"
        style: Theme.heading
    }
    Grid {
        id: rowRoot

        x: 12
        columns: 2
        columnSpacing: 40
        rowSpacing: 2
    }
}
