import QtQuick

// The round cross at the corner of a notebook or dialog.
Item {
    id: button

    property var model

    signal tapped

    visible: model?.shown ?? true
    implicitWidth: Theme.px(104)
    implicitHeight: implicitWidth

    Rectangle {
        y: Theme.drop
        width: button.width
        height: width
        radius: width / 2
        color: Theme.shadow
    }
    Rectangle {
        y: touch.down ? Theme.drop : 0
        width: button.width
        height: width
        radius: width / 2
        color: Theme.paper
        border { width: Theme.outline; color: Theme.ink }

        Behavior on y { NumberAnimation { duration: Theme.pressTime } }

        Picture {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            opacity: touch.usable ? 1 : 0.35
            sprite: "Ornament/cross"
        }
    }
    TouchArea {
        id: touch

        model: button.model
        onTapped: button.tapped()
    }
}
