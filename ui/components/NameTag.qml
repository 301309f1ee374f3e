import QtQuick

// The pine pill that names a card.
Rectangle {
    id: tag

    property var model
    property string text: model?.text ?? ""
    property real textSize: 34

    visible: (model?.shown ?? true) && text !== ""
    implicitWidth: Math.ceil(caption.implicitWidth) + 2 * Theme.px(40)
    implicitHeight: Theme.px(textSize + 24)
    radius: height / 2
    color: Theme.pine
    border { width: Theme.outline; color: Theme.ink }

    Label {
        id: caption

        anchors.centerIn: parent
        kind: "section"
        size: tag.textSize
        text: tag.text
        color: Theme.paper
    }
}
