import QtQuick
import Varnok

// The stats that a level raises, before and after.
Column {
    width: parent ? parent.width : 360
    spacing: 2

    UpgradeStatLine {
        id: statLine0
    }
    UpgradeStatLine {
        id: statLine1
    }
}
