import QtQuick
import QtQuick.Layouts
import "../components"

// The highest income that each character has reached in one mode.
ScreenLoader {
    id: screen

    Dialog {
        model: screen.model
        contentWidth: Theme.px(720)

        Repeater {
            model: screen.model.BestJiLuTextZu.rows

            RowCard {
                id: cell

                required property var row

                Layout.fillWidth: true

                RowLayout {
                    anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.px(32) }
                    spacing: Theme.margin

                    Icon { model: cell.row.Image; size: 112 }
                    Label { Layout.fillWidth: true; model: cell.row.BestJiLuText; kind: "cash" }
                    Icon { name: "cash"; size: 56 }
                }
            }
        }
    }
}
