import QtQuick
import "../components"

// The forms of a career, one at a time, and the chips that choose among them.
Item {
    id: page

    property var model

    Row {
        id: kinds

        spacing: Theme.gapSmall

        Repeater {
            model: page.model.FormTabs.rows

            ToggleChip {
                required property var row

                model: row.ThisToggle
            }
        }
    }
    Repeater {
        model: page.model.Forms.rows

        Loader {
            id: holder

            required property var row

            anchors.fill: parent
            active: row.shown
            sourceComponent: CreationForm {
                model: holder.row
                titleIndent: kinds.width + Theme.px(32)
            }
        }
    }
}
