import QtQuick
import Varnok

Panel {
    width: 660
    height: 302
    visible: false

    Grid {
        id: rowRoot
        x: 20
        y: 16
        rows: 9
        flow: Grid.TopToBottom
        columnSpacing: 20
    }
}
