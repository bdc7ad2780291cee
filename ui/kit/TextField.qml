import QtQuick
import Varnok

// A line that the player types.
Item {
    id: _field

    property alias text: _input.text
    property alias placeholder: _placeholder.text
    property alias maximumLength: _input.maximumLength
    property bool secret: false
    property bool centered: false

    width: 320
    height: Theme.buttonHeight
    opacity: enabled ? 1 : 0.6

    Picture {
        anchors.fill: parent
        sprite: _input.activeFocus ? "Kit/InputFocused" : "Kit/Input"
        grey: !_field.enabled
    }
    Label {
        id: _placeholder

        anchors.fill: _input
        visible: _input.displayText === "" && _input.preeditText === ""
        anchors.leftMargin: _field.centered ? 0 : 4
        centered: _field.centered
        bold: false
        color: Theme.textMuted
    }
    TextInput {
        id: _input

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        clip: true
        selectByMouse: true
        echoMode: _field.secret ? TextInput.Password : TextInput.Normal
        // In an empty field, a centred cursor would cut through the placeholder.
        horizontalAlignment: _field.centered && !(_placeholder.visible && _placeholder.text) ? TextInput.AlignHCenter : TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.textBright
        selectionColor: Theme.goldDark
        font.family: Texts.fontFamily
        font.pixelSize: 19
        font.bold: true
    }
}
