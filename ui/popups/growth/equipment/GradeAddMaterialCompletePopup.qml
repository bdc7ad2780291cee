import QtQuick
import Varnok

// The last bar before a grade-up, filled by the materials just spent.
Dialog {
    title: Texts.ex(TextId.UpgradeResult)
    dark: true
    panelWidth: 520
    panelHeight: 340

    ItemHeader {
        id: itemHeader

        anchors.horizontalCenter: parent.horizontalCenter
        size: 112
    }
    Label {
        y: 130
        width: parent.width
        height: 30
        centered: true
        style: Theme.heading
        text: Texts.ex(TextId.FinalBarFilled)
    }
    ProgressBar {
        id: expGageImage

        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
        width: parent.width - 40
        sprite: "Kit/BarProgress"
    }
    Label {
        id: expText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
        width: parent.width - 40
        height: 20
        centered: true
        style: Theme.caption
    }
}
