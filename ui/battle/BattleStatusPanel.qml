import QtQuick
import Varnok

Panel {
    property int rowsPerColumn: 9

    width: 660
    height: 302
    visible: false

    Grid {
        id: rowRoot
        x: 20
        y: 16
        rows: parent.rowsPerColumn
        flow: Grid.TopToBottom
        columnSpacing: 20
    }
}
