import QtQuick

// A chip that is picked and unpicked, such as a genre.
Item {
    id: chip

    property var model
    property string text: model?.richText ?? ""
    property bool checked: model?.checked ?? false
    property int narrowest: Theme.px(144)
    property int padding: Theme.padding

    signal tapped

    visible: model?.shown ?? true
    implicitWidth: Math.max(narrowest, Math.ceil(caption.implicitWidth) + 2 * padding)
    implicitHeight: Theme.touchSize

    Rectangle {
        anchors { fill: parent; topMargin: Theme.px(10); bottomMargin: Theme.px(10) }
        radius: height / 2
        color: chip.checked ? Theme.selected : !touch.usable ? Theme.disabled : touch.down ? Theme.sand : Theme.white
        border.width: chip.checked ? Theme.outline : Theme.line
        border.color: chip.checked ? Theme.ink : Theme.edge
    }
    Label {
        id: caption

        anchors { fill: parent; leftMargin: Theme.px(12); rightMargin: Theme.px(12); bottomMargin: Theme.hairline }
        kind: "chat"
        bold: chip.checked
        centered: true
        text: chip.text
        textFormat: Text.StyledText
        color: touch.usable ? Theme.ink : Theme.disabledInk
    }
    TouchArea {
        id: touch

        model: chip.model
        onTapped: chip.tapped()
    }
}
