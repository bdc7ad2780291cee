import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.Paused)
    panelWidth: 700
    panelHeight: 290

    Label {
        width: parent.width
        height: 120
        style: Theme.paperBody
        size: 20
        wrap: true
        centered: true
        text: Texts.ex(TextId.LeaveBattleWarning)
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 12
        TextButton {
            id: returnLobbyButton
            width: 204
            height: 64
            icon: "Icon_Home"
            text: Texts.ex(TextId.PauseLobby)
        }
        TextButton {
            id: restartButton
            width: 204
            height: 64
            face: Theme.darkFace
            icon: "Icon_Repeat"
            text: Texts.ex(TextId.PauseRestart)
        }
        TextButton {
            id: resumeButton
            width: 204
            height: 64
            face: Theme.jadeFace
            icon: "Icon_Play"
            text: Texts.ex(TextId.PauseResume)
        }
    }
}
