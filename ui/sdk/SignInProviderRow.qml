import QtQuick
import Varnok

Item {
    width: 400
    height: 62

    FaceButton {
        id: providerButton

        anchors.fill: parent
        face: Theme.darkFace

        Icon {
            id: emblem

            x: 18
            anchors.verticalCenter: parent.verticalCenter
            size: 40
        }
        Label {
            id: titleText

            anchors.centerIn: parent
            maxWidth: 260
            style: Theme.button
        }
    }
}
