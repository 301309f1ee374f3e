import QtQuick

// One line of text for the player to type, with any input method.
Rectangle {
    id: field

    property var model
    property string placeholder: model?.placeholder ?? ""
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias horizontalAlignment: input.horizontalAlignment
    readonly property string modelText: model?.text ?? ""

    function showModelText() {
        if (input.text !== modelText)
            input.text = modelText
    }

    visible: model?.shown ?? true
    implicitWidth: Theme.px(480)
    implicitHeight: Theme.touchSize
    radius: Theme.radiusRow
    color: touch.usable ? Theme.white : Theme.disabled
    border.width: input.activeFocus ? Theme.outline : Theme.line
    border.color: input.activeFocus ? Theme.ink : Theme.thumb

    onModelTextChanged: showModelText()
    onVisibleChanged: input.focus = false

    Label {
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        kind: "caption"
        size: 30
        horizontalAlignment: input.horizontalAlignment
        text: field.placeholder
    }
    TextInput {
        id: input

        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        enabled: touch.usable
        clip: true
        color: Theme.ink
        selectionColor: Theme.selected
        selectedTextColor: Theme.ink
        font { family: Theme.plainFont; pixelSize: Theme.px(32) }
        verticalAlignment: TextInput.AlignVCenter
        // A steady caret: a blinking one would redraw an idle screen.
        cursorDelegate: Rectangle {
            width: Theme.line
            visible: input.activeFocus
            color: Theme.highlight
        }

        onTextEdited: field.model?.setText(text)
        onAccepted: focus = false
        onActiveFocusChanged: if (!activeFocus) field.showModelText()
    }
    TouchArea {
        id: touch

        model: field.model
        sendsTap: false
        cursorShape: Qt.IBeamCursor
        onTapped: {
            input.forceActiveFocus()
            input.cursorPosition = input.positionAt(mouseX - input.x, input.height / 2)
        }
    }
}
