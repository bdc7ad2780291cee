import QtQuick
import Varnok

// As wide as the list or column that holds it.
Item {
    id: _row

    property bool compact: false
    // Room for a caption of a few words, such as a potential's.
    property bool wideCaption: false

    width: parent ? parent.width : 540
    height: compact ? 30 : 37

    Picture {
        id: backgroundImage

        anchors.fill: parent
        sprite: "Ui_Inventory_Inpo_Box"
    }
    Picture {
        id: blueWash

        anchors.fill: parent
        visible: false
        opacity: 0.3
        sprite: "Kit/White"
        color: Theme.mana
    }
    Label {
        id: passiveActivateLevelText

        x: _row.compact ? 12 : 16
        width: _row.wideCaption ? 118 : _row.compact ? 64 : 72
        height: parent.height
        size: passiveInfoText.size
    }
    Label {
        id: passiveInfoText

        // A caption that fills its room keeps a word's gap from the value.
        x: _row.wideCaption ? 146 : _row.compact ? 80 : 96
        width: parent.width - x - (unLockImageObject.visible ? 44 : 12)
        height: parent.height
        size: _row.compact ? 14 : 17
        rich: true
    }
    Icon {
        id: unLockImageObject

        x: parent.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        size: _row.height - 12
        sprite: "Icon_Lock"
    }
}
