import QtQuick

// One line of text for the player to type, with any input method.
Rectangle {
    id: field

    property var model
    property string placeholder: model?.placeholder ?? ""
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias horizontalAlignment: input.horizontalAlignment

    function showModelText() {
        const text = model?.text ?? ""
        if (input.text !== text)
            input.text = text
    }

    visible: model?.shown ?? true
    implicitWidth: Theme.px(480)
    implicitHeight: Theme.touchSize
    radius: Theme.radiusRow
    color: touch.usable ? Theme.white : Theme.disabled
    border.width: input.activeFocus ? Theme.outline : Theme.line
    border.color: input.activeFocus ? Theme.ink : Theme.thumb

    onModelChanged: showModelText()
    onVisibleChanged: input.focus = false

    // Not a binding: a refused character leaves the element's text as it was, and must still go from the field.
    Connections {
        target: field.model ?? null

        function onTextChanged() { field.showModelText() }
    }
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
