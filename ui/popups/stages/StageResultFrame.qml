import QtQuick
import Varnok

// What the results of all battles share. Children are laid on a sheet of 1280x720 in the middle of the screen.
Dimmer {
    id: _result

    property bool won: true
    property bool firstClear: false
    property bool replayable: true
    property bool paysOnLoss: false
    property alias replayText: currentStageButton.text
    default property alias content: _sheet.data

    // The battle's own interface would show through the countdown.
    Rectangle {
        y: _sheet.y + 536
        width: parent.width
        height: parent.height - y
        color: Theme.dim
    }
    Item {
        id: _sheet
        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: 720

        ResultBanner {
            id: titleImage
            x: 320
            y: 20
            won: _result.won
            text: stageNameText.text
        }
        Label {
            id: stageNameText
            visible: false
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 244
            spacing: 12
            visible: _result.won

            Pill {
                height: 36
                visible: _result.firstClear
                icon: "Kit/StarOn"
                style: Theme.body
                textColor: Theme.price
                text: Texts.ex(TextId.FirstClear)
            }
            Pill {
                id: clearTimeValue
                height: 36
                icon: "Icon_Clock"
                style: Theme.body
            }
        }
        Item {
            y: 296
            width: parent.width
            visible: _result.won || _result.paysOnLoss

            RewardBoard {
                id: rewardBoard
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 556
            spacing: 20

            ResultButton {
                id: lobbyButton
                icon: "Icon_Home"
                text: Texts.ex(TextId.ResultLobby)
            }
            ResultButton {
                id: currentStageButton
                visible: _result.replayable
                icon: "Icon_Repeat"
                text: Texts.ex(TextId.ResultReplay)
            }
            ResultButton {
                id: nextStageButton
                visible: _result.won
                icon: "Icon_Next"
                text: Texts.ex(TextId.ResultNextStage)
            }
        }
        Label {
            id: restartCountdownText
            x: 80
            y: 644
            width: 1120
            height: 36
            centered: true
            style: Theme.outlined
            size: 20
        }
    }
}
