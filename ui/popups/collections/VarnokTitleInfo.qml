import QtQuick
import Varnok

Card {
    width: 420
    height: 84

    Picture {
        id: varnokTitleImage

        anchors.centerIn: parent
        width: 260
        height: 60
        fillMode: Picture.Fit
    }
    Pill {
        id: equipmentState

        x: 8
        y: 8
        text: Texts.ex(TextId.TitleWorn)
    }
    LockCover {
        id: lockRoot
        aside: true
    }
    Badge {
        id: redCircleOnce
    }
    Tappable {
        id: rowButton

        anchors.fill: parent
    }
}
