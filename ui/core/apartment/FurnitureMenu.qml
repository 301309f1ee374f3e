import QtQuick
import "../../components"

// A piece of furniture's tiles, in a bubble that points at the finger. It opens above the finger, or below it
// where there is no room, and moves aside to stay in the window.
ScreenLoader {
    id: screen

    // One { button, sprite, kind } for each tile.
    property var tiles: []
    property point spot

    dim: false
    modal: false
    rise: false
    onShownChanged: if (shown) spot = Theme.pointer

    Item {
        Card {
            id: bubble

            readonly property int tailLength: Theme.px(36)
            readonly property bool below: screen.spot.y < height + tailLength + tag.height
            readonly property int wantedX: screen.spot.x - width / 2
            readonly property int tailX: Math.max(Theme.px(56), Math.min(width - Theme.px(56), screen.spot.x - x))
            property real grown

            x: Math.max(Theme.gapSmall, Math.min(screen.width - width - Theme.gapSmall, wantedX))
            y: Math.round(below ? screen.spot.y + tailLength : screen.spot.y - tailLength - height)
            width: Math.max(row.width, tag.width) + 2 * Theme.gap
            height: row.y + row.height + Theme.gap
            transform: Scale {
                origin { x: bubble.tailX; y: bubble.below ? -bubble.tailLength : bubble.height + bubble.tailLength }
                xScale: bubble.grown
                yScale: bubble.grown
            }

            NumberAnimation on grown { from: 0.6; to: 1; duration: Theme.popTime; easing.type: Easing.OutBack }

            InputShield {}
            Picture {
                x: bubble.tailX - Math.round(width / 2)
                y: bubble.below ? Theme.outline + 1 - height : bubble.height - Theme.outline - 1
                width: Theme.px(56)
                height: Theme.px(44)
                rotation: bubble.below ? 180 : 0
                sprite: "Ornament/tail"
            }
            NameTag {
                id: tag

                anchors.horizontalCenter: parent.horizontalCenter
                y: -Math.round(height / 2)
                model: screen.model.Title
                textSize: 30
            }
            Row {
                id: row

                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.px(38)
                spacing: Theme.px(10)

                Repeater {
                    model: screen.tiles

                    Tile {
                        required property var modelData

                        model: screen.model[modelData.button]
                        sprite: modelData.sprite
                        kind: modelData.kind ?? "secondary"
                    }
                }
            }
        }
    }
}
