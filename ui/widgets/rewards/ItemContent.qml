import QtQuick
import Varnok

Item {
    width: 112
    height: 124

    Picture {
        id: itemMinGradeImage
        x: 12
        y: 4
        width: 88
        height: 88
        Icon {
            id: contentImage
            anchors.centerIn: parent
            size: 70
        }
    }
    MingradeStarView {
        id: mingradeStarView
        anchors.horizontalCenter: parent.horizontalCenter
        y: 98
        size: 20
    }
}
