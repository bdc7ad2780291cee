import QtQuick
import Varnok

// Says what went wrong, on paper.
Label {
    width: parent.width
    height: 46
    style: Theme.paperBody
    size: 16
    color: Theme.vermilion
    wrap: true
    centered: true
}
