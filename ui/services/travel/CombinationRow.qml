import QtQuick
import QtQuick.Layouts
import "../../components"

RowCard {
    id: cell

    required property var row

    height: Theme.px(208)

    RowLayout {
        anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.padding }
        spacing: Theme.gapSmall

        ColumnLayout {
            spacing: Theme.px(4)

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Label { model: cell.row.BiaoTiText; kind: "work" }
                Chip { model: cell.row.JiHuoText; square: true; color: model.tone === "muted" ? Theme.sand : Theme.mint }
            }
            Label {
                Layout.fillWidth: true
                model: cell.row.MiaoShuText
                kind: "label"
                wrap: true
            }
        }
        Repeater {
            model: cell.row.Postcards.rows

            Postcard {
                required property var row

                Layout.preferredWidth: Theme.px(132)
                model: row.Image
            }
        }
    }
}
