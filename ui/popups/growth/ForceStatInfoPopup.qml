import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.ForceDetails)
    panelWidth: 720
    panelHeight: 640

    ForceDetails {
        id: forceDetails

        anchors.fill: parent
    }
}
