import QtQuick
import Varnok

// The value bands of one potential, over the previews. It reaches a little past them on every side, so that no row
// peeps out at its edges.
Item {
    anchors.fill: parent
    anchors.margins: -6
    visible: false

    Blocker {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.lacquerDark
    }
    Panel {
        anchors.fill: parent

        Label {
            x: 16
            y: 12
            width: parent.width - 80
            height: 30
            style: Theme.heading
            text: Texts.ex(TextId.PotentialRatesTitle)
        }
        CloseButton {
            id: closeRateButton

            x: parent.width - width - 6
            y: 6
            width: 44
        }
        Column {
            x: 20
            y: 52
            spacing: 2

            CostumePotentialInfo {
                id: band0
            }
            CostumePotentialInfo {
                id: band1
            }
            CostumePotentialInfo {
                id: band2
            }
            CostumePotentialInfo {
                id: band3
            }
            CostumePotentialInfo {
                id: band4
            }
        }
    }
}
