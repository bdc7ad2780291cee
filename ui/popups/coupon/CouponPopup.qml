import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.CouponTitle)
    panelWidth: 620
    panelHeight: 300

    TextField {
        id: inputField

        y: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: 440
        height: 60
        maximumLength: 32
        placeholder: Texts.ex(TextId.CouponPrompt)
        centered: true
    }
    TextButton {
        id: getCouponButton

        y: 120
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 60
        face: Theme.jadeFace
        icon: "Icon_Gift"
        text: Texts.ex(TextId.CouponRedeem)
    }
}
