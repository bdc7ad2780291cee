import QtQuick
import Varnok

// One coin of the coin bar, as wide as its amount needs.
CoinPill {
    // Nothing lies across a counter.
    readonly property bool counts: true

    width: Math.max(114, Math.min(190, 60 + text.length * 9.4))
}
