import QtQuick
import "../../components"

// A picture at its place in the room; `box` is in canvas units.
Picture {
    property rect box

    x: Theme.px(box.x)
    y: Theme.px(box.y)
    width: Theme.px(box.right) - x
    height: Theme.px(box.bottom) - y
    fillMode: Image.Stretch
}
