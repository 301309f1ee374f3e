import QtQuick

// What switches, check boxes and choices share: an indicator, a caption beside it, one touch area.
Item {
    id: toggle

    property var model
    property string text: model?.richText ?? ""
    property bool checked: model?.checked ?? false
    property alias indicator: holder.data
    readonly property bool usable: touch.usable

    signal tapped

    visible: model?.shown ?? true
    implicitWidth: holder.width + (text ? Theme.gap + Math.ceil(caption.implicitWidth) : 0)
    implicitHeight: Theme.touchSize

    Item {
        id: holder

        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
        opacity: toggle.usable ? 1 : 0.5
    }
    Label {
        id: caption

        anchors { fill: parent; leftMargin: holder.width + Theme.gap }
        kind: "chat"
        text: toggle.text
        textFormat: Text.StyledText
        color: toggle.usable ? Theme.ink : Theme.disabledInk
    }
    TouchArea {
        id: touch

        model: toggle.model
        onTapped: toggle.tapped()
    }
}
