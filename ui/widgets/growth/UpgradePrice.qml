import QtQuick
import Varnok

Row {
    height: 32
    spacing: 28

    IconLabel {
        id: weaponPointText

        iconSize: 32
        style: Theme.paperBody
        size: 20
    }
    IconLabel {
        id: coinValueText

        iconSize: 32
        style: Theme.paperBody
        size: 20
    }
}
