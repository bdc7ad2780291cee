import QtQuick
import Varnok

// The top of a board, and the player's own line below it.
Item {
    // The caption of the player's line lies on the dialog's ground: paper, unless a board sets otherwise.
    property var captionStyle: Theme.paperCaption

    width: 820
    height: 480

    Paper {
        id: _top
        width: parent.width
        height: parent.height - 96

        Row {
            x: 96
            y: 6
            spacing: 0

            Label {
                width: 130
                height: 24
                centered: true
                style: Theme.paperCaption
                text: Texts.ex(TextId.RankColumnPlace)
            }
            Label {
                width: 310
                height: 24
                style: Theme.paperCaption
                text: Texts.ex(TextId.RankColumnName)
            }
            Label {
                width: 200
                height: 24
                style: Theme.paperCaption
                text: Texts.ex(TextId.RankColumnScore)
            }
        }
        ScrollList {
            id: rankList
            x: 6
            y: 32
            width: parent.width - 12
            height: parent.height - y - 6
            padding: 4
            spacing: 4
        }
        // Said while no one is on the board.
        Label {
            id: emptyText
            anchors.centerIn: rankList
            maxWidth: rankList.width - 40
            visible: false
            centered: true
            style: Theme.paperBody
        }
    }
    Label {
        x: 4
        y: _top.height + 6
        height: 20
        style: captionStyle
        text: Texts.ex(TextId.RankMine)
    }
    UserRankView {
        id: myRankView
        x: 10
        y: parent.height - height
        visible: false
    }
}
