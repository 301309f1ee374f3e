import QtQuick

// A sprite, drawn at exactly the size it is shown at and never stretched.
Item {
    id: picture

    property var model
    property string sprite: model?.sprite ?? ""
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias asynchronous: image.asynchronous

    visible: model?.shown ?? true
    opacity: model?.alpha ?? 1
    implicitWidth: Theme.px(96)
    implicitHeight: Theme.px(96)

    Image {
        id: image

        width: Math.round(picture.width)
        height: Math.round(picture.height)
        source: width > 0 && height > 0 ? Theme.image(picture.sprite) : ""
        sourceSize { width: image.width; height: image.height }
        fillMode: Image.PreserveAspectFit
    }
    TipArea { model: picture.model }
}
