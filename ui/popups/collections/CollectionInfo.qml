import QtQuick
import Varnok

Card {
    width: 960
    height: 124

    Label {
        id: collectionDescText

        x: 16
        y: 10
        width: 380
        height: 30
        style: Theme.paperName
        outline: 2
    }
    Label {
        id: passiveText

        x: 16
        y: 46
        width: 380
        height: 28
        style: Theme.paperBody
    }
    Label {
        id: countText

        x: 16
        y: 82
        width: 380
        height: 28
        style: Theme.paperBody
        outline: 2
    }
    Row {
        id: slotRoot

        x: 410
        y: 14
        spacing: 8
    }
}
