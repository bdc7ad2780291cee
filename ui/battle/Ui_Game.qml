import QtQuick
import Varnok

Item {
    anchors.fill: parent

    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 134
        sprite: "Battle/BottomShade"
    }
    Ui_Game_TopViewer {
        id: topViewer
    }
    CDynamicBuffManager {
        id: dynamicBuffManager
        x: 20
        y: 144
    }
    CRewardBuffManager {
        id: rewardBuffManager
        x: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
    }
    CSkillManager {
        id: skillManager
        anchors.right: parent.right
        anchors.rightMargin: 154
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
    }
    Ui_Game_BottomViewer {
        id: bottomViewer
    }
}
