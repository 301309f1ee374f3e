import QtQuick
import "../components"

// A heading and the chips that follow it.
Row {
    id: tags

    required property var row

    spacing: Theme.px(6)
    rightPadding: Theme.gapSmall

    Label { anchors.verticalCenter: parent.verticalCenter; model: tags.row.NameText; kind: "caption" }
    Repeater {
        model: tags.row.Content.rows

        Chip {
            required property var row

            model: row.NameText
        }
    }
}
