import QtQuick
import Varnok

// How many runs in a row a start asks for, over the tickets held. The caption and the tickets share the top row: a
// long count shrinks rather than run into the caption.
Item {
    property alias ticketIcon: ticketText.icon

    width: 250
    height: 82

    Label {
        id: _caption
        y: 2
        height: 26
        maxWidth: 110
        style: Theme.paperCaption
        text: Texts.ex(TextId.TrialRuns)
    }
    Pill {
        id: ticketText
        anchors.right: parent.right
        height: 30
        maxWidth: parent.width - _caption.width - Theme.gap
        style: Theme.caption
    }
    IconButton {
        id: leftCountButton
        y: 34
        width: 46
        icon: "Icon_Minus"
    }
    Inset {
        x: 52
        y: 36
        width: parent.width - 104
        height: 44
        Label {
            id: battleCountText
            anchors.fill: parent
            centered: true
            style: Theme.heading
            outline: 2 // The sunken box is grey on paper.
        }
    }
    IconButton {
        id: rightCountButton
        x: parent.width - width
        y: 34
        width: 46
        icon: "Icon_Plus"
    }
}
