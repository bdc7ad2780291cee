import QtQuick
import Varnok

// The paper ground on which cards lie.
Picture {
    sprite: "Kit/Paper"
}
