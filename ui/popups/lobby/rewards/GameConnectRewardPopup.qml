import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.PlayTimeTitle)
    panelWidth: 800
    panelHeight: 640

    Row {
        x: Theme.gap
        height: 40
        spacing: 8

        Label {
            height: 40
            style: Theme.paperBody
            text: Texts.ex(TextId.PlayTimeToday)
        }
        Label {
            id: currentConnectTimeText
            height: 40
            style: Theme.paperName
            size: 22
        }
    }
    Label {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        width: 360
        height: 40
        horizontalAlignment: Text.AlignRight
        style: Theme.paperBody
        color: Theme.textSecondary
        text: Texts.ex(TextId.PlayTimeNote)
    }
    Row {
        x: 330
        y: 44
        spacing: 24

        Repeater {
            model: [TextId.PlayTimeFree, TextId.PlayTimeBonus, TextId.PlayTimePremium]

            Label {
                width: 96
                height: 26
                centered: true
                style: Theme.paperName
                size: 18
                text: Texts.ex(modelData)
            }
        }
    }
    Paper {
        anchors.fill: parent
        anchors.topMargin: 74
        anchors.bottomMargin: 70

        ScrollList {
            id: rowRoot
            anchors.fill: parent
            anchors.margins: Theme.gap
        }
    }
    TextButton {
        id: allGainButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 260
        height: Theme.buttonHeight
        face: Theme.jadeFace
        text: Texts.ex(TextId.PlayTimeClaimAll)
    }
    TextButton {
        id: shopButton
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 200
        height: Theme.buttonHeight
        face: Theme.darkFace
        icon: "Icon_Shop"
        text: Texts.ex(TextId.MenuShop)
    }
}
