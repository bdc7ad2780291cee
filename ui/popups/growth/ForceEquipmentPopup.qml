import QtQuick
import Varnok

FullScreen {
    title: Texts.ex(TextId.EquipForces)
    icon: "Icon_Force"
    backdrop: "Scene/Menu"
    sideWidth: 204
    side: Item {
        anchors.fill: parent

        HeroAtSunset {
        }
        ForceFilter {
            id: forceFilter
            x: 9
            y: 6
        }
    }

    ScrollList {
        id: forceList
        anchors.left: parent.left
        anchors.right: _panels.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 6
        padding: 4
    }
    Label {
        id: forceBlankRoot
        anchors.fill: forceList
        anchors.margins: 24
        visible: false
        centered: true
        wrap: true
        text: Texts.ex(TextId.NoForceMatches)
        style: Theme.paperBody
        color: Theme.textSecondary
    }
    Item {
        id: _panels
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: Math.round(parent.width * 0.6)

        ForceEquipListPopup {
            id: forceEquipListPopup
            anchors.fill: parent
        }
        ForceStatInfoPopup_Equip {
            id: forceStatInfoPopup_Equip
            anchors.fill: parent
        }
    }
}
