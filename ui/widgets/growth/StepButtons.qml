import QtQuick
import Varnok

// x1 stays under the finger at the right edge, while x10 and x100 come out to its left.
Item {
    width: 3 * x1Button.width + 2 * Theme.gap
    height: Theme.tallButtonHeight

    Row {
        id: multiStepRoot

        visible: false
        spacing: Theme.gap

        PriceButton {
            id: x100Button

            text: Texts.ex(7)
            coin: "TrainingPoint"
        }
        PriceButton {
            id: x10Button

            text: Texts.ex(6)
            coin: "TrainingPoint"
        }
    }
    PriceButton {
        id: x1Button

        anchors.right: parent.right
        text: Texts.ex(5)
        coin: "TrainingPoint"
    }
}
