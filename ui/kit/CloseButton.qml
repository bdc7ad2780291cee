import QtQuick
import Varnok

// The vermilion cross. No two of them stand side by side.
IconButton {
    readonly property bool closes: true

    face: Theme.redFace
    icon: "Icon_Close"
}
