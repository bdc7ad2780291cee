import QtQuick
import Varnok

Dialog {
    title: Texts.ex(1670)
    panelWidth: 620
    panelHeight: _lines.height + 84

    Column {
        id: _lines

        width: parent.width
        spacing: 12

        Label {
            width: parent.width
            height: 48
            text: Texts.ex(1675)
            style: Theme.paperName
            size: 24
            centered: true
        }
        Label {
            width: parent.width
            height: 36
            text: Texts.ex(1676)
            style: Theme.paperBody
            verticalAlignment: Text.AlignTop
            centered: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            TextButton {
                id: cancelButton

                width: 220
                height: 60
                face: Theme.jadeFace
                text: Texts.ex(1671)
            }
            TextButton {
                id: okButton

                width: 220
                height: 60
                icon: "Icon_Exit"
                text: Texts.ex(1672)
            }
        }
        Rule {
            width: parent.width
        }
        Label {
            id: cafeText

            width: parent.width
            text: Texts.ex(1677)
            style: Theme.paperCaption
            size: 16
            centered: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            TextButton {
                id: cafeButton

                width: 220
                face: Theme.darkFace
                icon: "Icon_Community"
                text: Texts.ex(1673)
            }
            TextButton {
                id: reviewButton

                face: Theme.darkFace
                text: Texts.ex(1674)
            }
            TextButton {
                id: moreGamesButton

                width: 220
                face: Theme.darkFace
                icon: "Icon_All"
            }
        }
    }
}
