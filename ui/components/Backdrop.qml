import QtQuick

// A 2400x1080 scene that covers its parent without stretching: a narrow window sees its middle.
Item {
    id: backdrop

    property var model
    property string sprite: model?.sprite ?? ""
    // Window pixels per unit of the scene.
    readonly property real zoom: Math.max(width / 2400, height / 1080)

    anchors.fill: parent
    visible: model?.shown ?? true
    opacity: model?.alpha ?? 1

    Picture {
        anchors.centerIn: parent
        width: Math.ceil(2400 * backdrop.zoom)
        height: Math.ceil(1080 * backdrop.zoom)
        sprite: backdrop.sprite
        fillMode: Image.Stretch
        // At once, while the scene before still holds what is often the same picture.
        Component.onCompleted: if (visible) draw()
    }
}
