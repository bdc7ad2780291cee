import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Ui_Lobby {
        id: uiLobby
    }
}
