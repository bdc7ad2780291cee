import QtQuick
import Varnok

// Dark lacquer with a double gold line.
Picture {
    sprite: "Kit/Panel"
}
