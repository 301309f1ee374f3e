import QtQuick
import QtQuick.Layouts
import "../components"

ColumnLayout {
    id: section

    required property var row

    spacing: 0

    SectionHeading {
        title: section.row.NameText
        hint: section.row.MiaoShuText

        Label { model: section.row.LockedText; kind: "label"; color: Theme.highlight }
        Button { model: section.row.QuJieSuoButton; icon: "key"; textSize: 28 }
    }
    Flow {
        Layout.fillWidth: true

        Repeater {
            model: section.row.Content.rows

            Item {
                id: cell

                required property var row

                width: chip.width + Theme.gapSmall
                height: chip.height

                ToggleChip { id: chip; model: cell.row.ThisToggle; narrowest: Theme.touchSize; padding: Theme.px(22) }
            }
        }
    }
}
