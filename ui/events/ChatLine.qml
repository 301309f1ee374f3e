import QtQuick
import "../components"

// A speech bubble or a photo beside its sender's portrait, or a line of narration.
Item {
    id: line

    required property var row
    property real presence: 1
    readonly property bool mine: row.tone === "mine"
    readonly property bool narrated: row.tone === "narration"
    readonly property bool photo: row.tone === "photo"
    readonly property int inset: Theme.px(120)
    readonly property int padX: photo ? Theme.px(12) : Theme.px(28)
    readonly property int padY: photo ? Theme.px(12) : Theme.px(narrated ? 12 : 18)

    width: ListView.view?.width ?? 0
    height: Math.max(narrated ? 0 : portrait.height, bubble.y + bubble.height + Theme.px(5))
    opacity: presence
    transform: Translate { y: Theme.px(24 * (1 - line.presence)) }

    Picture {
        id: portrait

        x: line.mine ? line.width - width : 0
        model: line.row.TouXiang
    }
    Divider {
        y: Math.round(bubble.y + bubble.height / 2)
        width: line.width
        visible: line.narrated
    }
    Card {
        id: bubble

        x: line.narrated ? Math.round((line.width - width) / 2) : line.mine ? line.width - line.inset - width : line.inset
        y: Theme.px(6)
        width: (line.photo ? picture.width : Math.ceil(words.contentWidth)) + 2 * line.padX
        height: (line.photo ? picture.height : Math.ceil(words.height)) + 2 * line.padY
        flat: true
        color: line.narrated ? Theme.sand : line.mine ? Theme.bubble : Theme.white
        edgeColor: line.narrated ? Theme.sand : Theme.ink
        shadowColor: line.narrated ? "transparent" : Theme.edge

        Picture {
            x: line.mine ? bubble.width - Theme.px(6) : Theme.px(6) - width
            y: Theme.px(22)
            width: Theme.px(26)
            height: Theme.px(32)
            sprite: line.narrated || line.photo ? "" : line.mine ? "Ornament/tail-mine" : "Ornament/tail-theirs"
            fillMode: Image.Stretch
        }
        Label {
            id: words

            x: line.padX
            y: line.padY
            width: line.width - (line.narrated ? 1 : 2) * line.inset - 2 * line.padX
            model: line.row.Text
            kind: line.narrated ? "narration" : "chat"
            size: 30
            wrap: true
            color: line.narrated ? Theme.inkSoft : Theme.ink
        }
        Picture {
            id: picture

            x: line.padX
            y: line.padY
            width: line.photo ? Theme.px(324) : 0
            height: line.photo ? Theme.px(216) : 0
            model: line.row.Image
        }
    }
}
