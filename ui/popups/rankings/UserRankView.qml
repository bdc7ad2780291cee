import QtQuick
import Varnok

// One line of a leaderboard.
Card {
    width: 800
    height: 64

    Icon {
        id: rankBgImage
        x: 12
        y: 6
        size: 52
    }
    Label {
        id: rankNumberText
        x: 70
        width: 130
        height: parent.height
        centered: true
        style: Theme.paperName
        size: 19
    }
    Label {
        id: nickNameText
        x: 214
        width: 300
        height: parent.height
        style: Theme.paperBody
    }
    // The battle score takes the rules' gold, which paper would drown: the record lies on ink.
    Picture {
        x: 514
        y: 14
        width: parent.width - x - 16
        height: 36
        sprite: "Kit/PillPlain"

        Label {
            id: scoreText
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            style: Theme.body
        }
    }
}
