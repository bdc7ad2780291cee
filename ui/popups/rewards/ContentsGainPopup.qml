import QtQuick
import Varnok

Dialog {
    id: _popup

    // Of all the cells side by side. Fewer than a line's worth are centred, and more than three lines scroll.
    property real cellsWidth: 0
    readonly property real lineWidth: 672

    title: Texts.ex(TextId.GainTitle)
    // Its OK closes it; a cross of its own would stand beside that of the screen under it.
    closable: false
    dark: true
    panelWidth: lineWidth + 80
    panelHeight: _list.y + _list.height + 168

    Label {
        id: purchaseMentText
        width: parent.width
        height: 36
        centered: true
        style: Theme.heading
    }
    Inset {
        anchors.fill: _list
        anchors.margins: -4
    }
    ScrollList {
        id: _list
        y: purchaseMentText.visible ? 46 : 10
        width: parent.width
        height: Math.max(124, Math.min(contentGainRoot.height, 372)) + 2 * padding
        padding: 6
        Item {
            width: _popup.lineWidth
            height: contentGainRoot.height
            Flow {
                id: contentGainRoot
                x: (parent.width - width) / 2 + 6
                y: 4
                width: Math.min(_popup.cellsWidth, _popup.lineWidth)
            }
        }
    }
    TextButton {
        id: okButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 220
        height: 60
        face: Theme.jadeFace
        text: Texts.ex(TextId.GainOk)
    }
}
