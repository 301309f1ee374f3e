import QtQuick
import QtQuick.Layouts
import "../../components"

ScreenLoader {
    id: screen

    Notebook {
        model: screen.model
        icon: "gift"
        header: Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.margin

            Balance { icon: "medal"; caption: screen.model.PointsLabel.text; model: screen.model.JiFenText }
            Balance { caption: screen.model.CashLabel.text; model: screen.model.XianJinText }
        }

        ColumnLayout {
            anchors { fill: parent; rightMargin: Theme.gap; bottomMargin: Theme.gapSmall }
            spacing: Theme.gap

            Repeater {
                model: screen.model.Sections.rows

                RowCard {
                    id: section

                    required property var row
                    readonly property bool locked: row.tone === "muted"

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: locked ? Theme.paperDark : Theme.white

                    RowLayout {
                        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                        spacing: Theme.margin

                        Icon { model: section.row.Image; size: 96 }
                        Label { Layout.preferredWidth: Theme.px(176); model: section.row.BiaoTiText; kind: "work" }
                        Label { Layout.fillWidth: true; model: section.row.MiaoShuText; kind: "caption"; size: 28; wrap: true }
                        Icon { visible: section.locked; name: "lock"; size: 56 }
                        ToggleChip { model: section.row.KaiToggle }
                        ToggleChip { Layout.leftMargin: -Theme.px(12); model: section.row.GuanToggle }
                    }
                }
            }
        }
    }
}
