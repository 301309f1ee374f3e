import QtQuick
import "../components"

// A text on a card above the pointer and to its right, or on the other side where the window ends.
Card {
    id: tip

    property int widest: Theme.px(560)
    property point spot
    // Enough to be read past a fingertip.
    readonly property int clearance: Theme.px(56)
    readonly property string text: model.text

    function place(wanted: real, size: real, limit: real): int {
        return Math.max(Theme.gapSmall, Math.min(limit - size - Theme.gap, wanted))
    }

    x: place(spot.x + width + Theme.gap > parent.width ? spot.x - width : spot.x, width, parent.width)
    y: place(spot.y < height + clearance ? spot.y + clearance : spot.y - height - clearance,
             height, parent.height)
    z: 10000
    width: Math.ceil(words.contentWidth) + 2 * Theme.padding
    height: words.height + 2 * Theme.gap
    radius: Theme.radiusRow
    onVisibleChanged: spot = Theme.pointer
    onTextChanged: spot = Theme.pointer

    Label {
        id: words

        x: Theme.padding
        y: Theme.gap
        width: tip.widest - 2 * x
        model: tip.model
        wrap: true
    }
}
