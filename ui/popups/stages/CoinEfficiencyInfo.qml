import QtQuick
import Varnok

Card {
    width: 780
    height: 64

    Icon {
        id: priceTypeImage
        x: 14
        y: 9
        size: 44
    }
    Label {
        id: priceNameText
        x: 66
        width: 170
        height: 60
        style: Theme.paperName
        size: 19
    }
    Label {
        id: valueText0
        x: 240
        width: 160
        height: 60
        horizontalAlignment: Text.AlignRight
        style: Theme.paperBody
        size: 20
    }
    Label {
        id: valueText1
        x: 416
        width: 160
        height: 60
        horizontalAlignment: Text.AlignRight
        style: Theme.paperBody
        size: 20
    }
    Label {
        id: valueText2
        x: 592
        width: 160
        height: 60
        horizontalAlignment: Text.AlignRight
        style: Theme.paperBody
        size: 20
        color: Theme.vermilion
    }
}
