import QtQuick
import Varnok

Inset {
    width: 324
    height: 33
    paper: true

    Label {
        id: labelText

        x: 12
        width: 120
        height: parent.height
        style: Theme.paperBody
        color: Theme.textSecondary
    }
    Label {
        id: valueText

        x: 136
        width: parent.width - x - 12
        height: parent.height
        style: Theme.paperBody
        horizontalAlignment: Text.AlignRight
    }
}
