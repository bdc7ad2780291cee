import QtQuick
import Varnok

Dialog {
    title: Texts.ex(322)
    panelWidth: 720
    panelHeight: 640

    ForceDetails {
        id: forceDetails

        anchors.fill: parent
    }
}
