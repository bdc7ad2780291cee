import QtQuick
import Varnok

Item {
    anchors.fill: parent

    PreviewWaveAttribute {
        id: previewWaveAttribute
        anchors.right: parent.right
        anchors.rightMargin: 44
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -120
    }
    Ui_Game {
        id: ui_Game
    }
}
