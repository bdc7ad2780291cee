import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.ProgressMissionsTitle)
    panelWidth: 900
    panelHeight: 640

    Paper {
        anchors.fill: parent

        ScrollList {
            id: missionRoot
            anchors.fill: parent
            anchors.margins: Theme.gap
        }
    }
}
