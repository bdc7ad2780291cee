import QtQuick
import Varnok

// The vermilion cross.
IconButton {
    face: Theme.redFace
    icon: "Icon_Close"
}
