import QtQuick
import Varnok

// x1 stays under the finger at the right edge, while x10 and x100 come out to its left.
Item {
    width: 3 * x1Button.width + 2 * Theme.gap
    height: Theme.tallButtonHeight

    Row {
        id: multiStepRoot

        anchors.right: x1Button.left
        anchors.rightMargin: Theme.gap
        visible: false
        spacing: Theme.gap

        PriceButton {
            id: x100Button

            // A hundred of the last mind levels cost billions.
            width: x1Button.width + (price.length > 11 ? 20 : 0)
            text: Texts.ex(TextId.TrainX100)
            coin: "TrainingPoint"
        }
        PriceButton {
            id: x10Button

            text: Texts.ex(TextId.TrainX10)
            coin: "TrainingPoint"
        }
    }
    PriceButton {
        id: x1Button

        // Room for a price of eight figures at the least caption's size.
        width: 124 + (price.length > 9 ? 16 : 0)
        anchors.right: parent.right
        text: Texts.ex(TextId.Train)
        coin: "TrainingPoint"
    }
}
