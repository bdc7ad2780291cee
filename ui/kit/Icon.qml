import QtQuick
import Varnok

// A square picture.
Picture {
    property real size: 32

    width: size
    height: size
}
