import QtQuick
import Varnok

Card {
    width: 288
    height: 222

    Picture {
        id: previewImage

        x: 10
        y: 10
        width: 268
        height: 151

        ContentsLock {
            id: contentsLock
        }
    }
    Label {
        id: numberText

        x: 14
        y: 165
        width: 260
        height: 18
        style: Theme.paperCaption
    }
    Label {
        id: nameText

        x: 14
        y: 183
        width: 260
        height: 28
        style: Theme.paperName
        size: 20
    }
    Tappable {
        id: openButton

        anchors.fill: parent
    }
}
