import QtQuick
import Varnok

Dialog {
    id: _popup

    property bool beige: false

    title: Texts.ex(TextId.ItemBookEntry)
    panelWidth: 520
    panelHeight: 560
    dark: !beige

    Picture {
        id: itemGradeImage

        x: 0
        y: 0
        width: 110
        height: 110

        Icon {
            id: itemImage

            anchors.centerIn: parent
            size: 72
        }
        MingradeStarView {
            id: mingradeStarView

            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            size: 16
        }
    }
    Column {
        x: 126
        y: 0
        width: parent.width - 126
        spacing: 2

        Label {
            id: itemNameText

            width: parent.width
            height: 30
            style: _popup.beige ? Theme.paperName : Theme.name
            outline: 2
        }
        Label {
            id: itemGradeText

            width: parent.width
            height: 24
            style: _popup.beige ? Theme.paperBody : Theme.body
        }
        Label {
            id: levelText

            width: parent.width
            height: 24
            style: _popup.beige ? Theme.paperBody : Theme.body
        }
        Item {
            id: itemSetNameRoot

            width: parent.width
            height: 22

            Label {
                id: itemSetNameText

                width: parent.width
                height: parent.height
                style: _popup.beige ? Theme.paperCaption : Theme.caption
                color: Theme.bonus
            }
        }
    }
    // The stats take the rules' bright colours, so on paper their box is of ink.
    Picture {
        x: 0
        y: 124
        width: parent.width
        height: 166
        sprite: _popup.beige ? "Kit/Plaque" : "Kit/Inset"
    }
    Column {
        x: 4
        y: 130
        width: parent.width - 8

        ItemApplyStatInfo {
            id: statLine0
        }
        ItemApplyStatInfo {
            id: statLine1
        }
        ItemApplyStatInfo {
            id: statLine2
        }
        ItemApplyStatInfo {
            id: statLine3
        }
        ItemApplyStatInfo {
            id: statLine4
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        TextButton {
            id: levelViewButton

            face: Theme.darkFace
        }
        TextButton {
            id: collectionInsertButton

            face: Theme.goldFace
            text: Texts.ex(TextId.InsertItem)
        }
        TextButton {
            id: okButton

            face: Theme.jadeFace
            text: Texts.builtin(BuiltinId.Ok)
        }
    }
}
