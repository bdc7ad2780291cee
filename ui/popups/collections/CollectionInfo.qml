import QtQuick
import Varnok

// As wide as the list that holds it, so that the cards meet the panel's edge; never narrower than its five cells.
Card {
    width: Math.max(960, parent ? parent.width : 0)
    height: 124

    // The set's name and its count take the rules' colours, which are too pale for paper: they lie on ink.
    Picture {
        x: 6
        y: 6
        width: 400
        height: 38
        sprite: "Kit/SwashInk"

        Label {
            id: collectionDescText

            x: 22
            width: parent.width - 60
            height: parent.height
            style: Theme.name
            size: 20
        }
    }
    Label {
        id: passiveText

        x: 16
        y: 46
        width: 380
        height: 28
        style: Theme.paperBody
    }
    Picture {
        x: 16
        y: 82
        width: 96
        height: 28
        sprite: "Kit/PillPlain"

        Label {
            id: countText

            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            centered: true
            style: Theme.body
        }
    }
    Row {
        id: slotRoot

        x: 410
        y: 14
        spacing: 8
    }
}
