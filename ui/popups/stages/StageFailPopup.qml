import QtQuick
import Varnok

StageResultFrame {
    won: false
    replayText: Texts.ex(TextId.TryAgain)

    Panel {
        x: 220
        y: 270
        width: 840
        height: 254

        Label {
            y: 12
            width: parent.width
            centered: true
            style: Theme.heading
            text: Texts.ex(TextId.WaysToGrow)
        }
        Rule {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 320
        }
        Row {
            x: 24
            y: 62
            spacing: 12

            FailureAdvice {
                icon: "Icon_Force"
                text: Texts.ex(TextId.GrowByForces)
            }
            FailureAdvice {
                icon: "Icon_Mind"
                text: Texts.ex(TextId.GrowByMind)
            }
            FailureAdvice {
                icon: "Rock"
                text: Texts.ex(TextId.GrowByElement)
            }
        }
    }
}
