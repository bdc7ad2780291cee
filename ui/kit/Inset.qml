import QtQuick
import Varnok

// A sunken area that groups things, on lacquer or on paper.
Picture {
    property bool paper: false

    sprite: paper ? "Kit/InsetPaper" : "Kit/Inset"
}
