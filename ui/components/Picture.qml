import QtQuick

// A sprite, drawn at exactly the size it is shown at and never stretched.
Item {
    id: picture

    property var model
    property string sprite: model?.sprite ?? ""
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    // It is drawn in the background, and before it is shown.
    property bool asynchronous: false

    function invalidate() {
        if (!nextFrame)
            return // a picture made in the background may be sized before its parts are all there
        nextFrame.enabled = visible || asynchronous
        if (nextFrame.enabled)
            image.update()
    }

    function draw() {
        // A picture that first appears on a screen fading in is drawn in the background. Later ones are not: the old
        // picture would be gone until the new one was drawn.
        image.asynchronous = asynchronous || (Theme.rising > 0 && image.status === Image.Null)
        if (image.sourceSize.width !== image.width || image.sourceSize.height !== image.height) {
            image.source = ""
            image.sourceSize = Qt.size(image.width, image.height)
        }
        image.source = image.width > 0 && image.height > 0 ? Theme.image(sprite) : ""
    }

    visible: model?.shown ?? true
    opacity: model?.alpha ?? 1
    implicitWidth: Theme.px(96)
    implicitHeight: Theme.px(96)

    onSpriteChanged: invalidate()
    onWidthChanged: invalidate()
    onHeightChanged: invalidate()
    onVisibleChanged: invalidate()

    // Anchors and layouts pass through several sizes, so the sprite is drawn only when they have settled.
    Connections {
        id: nextFrame

        target: Theme
        ignoreUnknownSignals: true // a row may lose its page while it is being created

        function onLaidOut() {
            nextFrame.enabled = false
            if (picture.visible || picture.asynchronous)
                picture.draw()
        }
    }
    Image {
        id: image

        width: Math.round(picture.width)
        height: Math.round(picture.height)
        fillMode: Image.PreserveAspectFit
    }
    TipArea { model: picture.model }
}
