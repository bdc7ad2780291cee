import QtQuick
import Varnok

Item {
    anchors.fill: parent

    LobbyScenery {
    }
    Item {
        id: heroField
        anchors.centerIn: parent
        width: parent.width
        height: 720
    }
    Item {
        id: overlayRoot
        anchors.fill: parent
        visible: false

        Ui_Lobby_MiddleViewer {
            id: middleViewer
        }
        SafeArea {
            Ui_Lobby_BottomViewer {
                id: bottomViewer
            }
            GameBasicCoins {
                id: gameBasicCoins
                anchors.right: parent.right
                anchors.rightMargin: topViewer.cornerWidth + 28
                y: 22
                spacing: 12
                maxWidth: parent.width - 560
            }
            Ui_Lobby_TopViewer {
                id: topViewer
            }
        }
    }
    Blocker {
        id: uiLockPanel
        anchors.fill: parent
        visible: false
    }
}
