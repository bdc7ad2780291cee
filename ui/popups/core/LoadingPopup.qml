import QtQuick
import Varnok

Dimmer {
    color: Theme.shade

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        width: 480
        height: 96

        Spinner {
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            size: 60
        }
        Column {
            x: 100
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Item {
                width: 350
                height: 30

                Label {
                    id: loadingText1

                    anchors.fill: parent
                    style: Theme.heading
                }
                Label {
                    id: loadingText2

                    anchors.fill: parent
                    style: Theme.heading
                }
                Label {
                    id: loadingText3

                    anchors.fill: parent
                    style: Theme.heading
                }
            }
            ProgressBar {
                id: progressBar

                width: 350
                height: 16
                sprite: "Kit/BarGold"
                visible: false
            }
        }
    }
}
