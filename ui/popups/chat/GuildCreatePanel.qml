import QtQuick
import Varnok

Panel {
    width: 400
    height: 140

    TextField {
        id: inputField

        x: 40
        y: 28
    }
    Label {
        id: alertText

        x: 40
        y: 88
        width: 320
        visible: false
        color: Theme.warning
    }
}
