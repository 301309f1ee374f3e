import QtQuick

// A taped photograph. Give it a width; its children go in the strip beneath the picture.
Card {
    id: frame

    property string sprite: model?.sprite ?? ""
    property real aspect: 720 / 440
    property int captionHeight: 0
    readonly property int mount: Theme.px(18)
    default property alias caption: strip.data

    implicitWidth: Theme.px(720) + 2 * mount
    implicitHeight: photo.height + 2 * mount + captionHeight
    radius: Theme.px(12)
    color: Theme.white
    shadowColor: Theme.shade

    Picture {
        id: photo

        x: frame.mount
        y: frame.mount
        width: frame.width - 2 * frame.mount
        height: Math.round(width / frame.aspect)
        sprite: frame.sprite
        fillMode: Image.Stretch

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border { width: Theme.hairline; color: Theme.ink }
        }
    }
    Tape {}
    Item {
        id: strip

        anchors { top: photo.bottom; bottom: parent.bottom; left: photo.left; right: photo.right }
    }
}
