import QtQuick

// A yellow note taped to the page; its children lie inside its margins.
Item {
    id: note

    property var model
    default property alias content: inside.data

    visible: model?.shown ?? true
    implicitWidth: Theme.px(356)
    implicitHeight: Theme.px(276)

    Picture {
        anchors.fill: parent
        sprite: "Ornament/note"
        fillMode: Image.Stretch
    }
    Tape {}
    Item {
        id: inside

        anchors { fill: parent; margins: Theme.px(28); topMargin: Theme.px(36) }
    }
}
