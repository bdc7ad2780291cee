import QtQuick
import Varnok

// The offer of an upgrade or, when `complete`, its result. A derived template may ask for room above the button.
SkillUpgradeDialog {
    id: _popup

    property bool complete: false
    property real extraHeight: 0
    readonly property real extraTop: bodyTop + 112

    title: Texts.ex(complete ? TextId.TrainingComplete : TextId.LevelUpTitle)
    panelHeight: 384 + extraHeight

    Inset {
        y: _popup.bodyTop
        width: parent.width
        height: 104
        paper: true

        Item {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            visible: !_popup.complete

            Label {
                y: 12
                width: 150
                height: 32
                style: Theme.paperBody
                color: Theme.textSecondary
                text: Texts.ex(TextId.TrainingCost)
            }
            UpgradePrice {
                id: upgradePrice

                anchors.right: parent.right
                y: 12
            }
            Label {
                y: 58
                width: 150
                height: 32
                style: Theme.paperBody
                color: Theme.textSecondary
                text: Texts.ex(TextId.TrainingDuration)
            }
            IconLabel {
                id: upgradeTimeText

                anchors.right: parent.right
                y: 58
                icon: "Icon_Hourglass"
                iconSize: 32
                style: Theme.paperBody
                size: 20
            }
        }
        IconLabel {
            anchors.centerIn: parent
            visible: _popup.complete
            maxWidth: parent.width - 40
            spacing: 12
            icon: "Icon_Boost"
            iconSize: 56
            style: Theme.paperName
            text: Texts.ex(TextId.NewLevelReached)
        }
    }
    TextButton {
        id: trainingButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: !_popup.complete
        width: 260
        height: 60
        text: Texts.ex(TextId.BeginTraining)
    }
    TextButton {
        id: okButton

        anchors.fill: trainingButton
        visible: _popup.complete
        face: Theme.jadeFace
        text: Texts.ex(TextId.Ok)
    }
}
