import QtQuick
import Varnok

// The fighter's stats in two columns. Their names are long, so the rows are wider than the status sheet's.
Panel {
    property int rowsPerColumn: 9
    property real rowWidth: 380

    width: 2 * rowWidth + 60
    height: 302
    visible: false

    Grid {
        id: rowRoot
        x: 20
        y: 16
        rows: parent.rowsPerColumn
        flow: Grid.TopToBottom
        columnSpacing: 20
        onChildrenChanged: {
            for (let row = 0; row < children.length; ++row) {
                children[row].width = parent.rowWidth;
            }
        }
    }
}
