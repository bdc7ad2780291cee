import QtQuick
import Varnok

// A stage of it pays once, so it has no replay.
StageResultFrame {
    replayable: false
}
