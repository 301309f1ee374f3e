import QtQuick
import QtQuick.Layouts
import "../../components"

// A course's cover, name and description. Children go in the column on the right.
RowCard {
    id: card

    required property var row
    property alias besideName: heading.data
    property alias actions: side.data

    height: Theme.px(208)

    RowLayout {
        anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.padding }
        spacing: Theme.margin

        Icon { model: card.row.Image; size: 160 }
        ColumnLayout {
            spacing: Theme.px(4)

            RowLayout {
                id: heading

                Layout.fillHeight: false
                spacing: Theme.gap

                Label { model: card.row.NameText; kind: "work" }
            }
            Label {
                Layout.fillWidth: true
                model: card.row.MiaoShuText
                kind: "label"
                wrap: true
            }
        }
        Divider { Layout.fillHeight: true; vertical: true }
        ColumnLayout {
            id: side

            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: Theme.px(264)
            spacing: Theme.px(12)
        }
    }
}
