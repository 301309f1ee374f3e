import QtQuick
import QtQuick.Layouts
import "../components"

// Something on sale: its picture, name and description, and right of a dotted rule its price and buttons.
RowCard {
    id: card

    required property var row
    property int pictureWidth: Theme.px(160)
    property alias description: description.text
    property alias besideName: heading.data
    property alias actions: side.data

    height: Theme.px(208)

    RowLayout {
        anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.padding }
        spacing: Theme.margin

        Picture { Layout.preferredWidth: card.pictureWidth; Layout.fillHeight: true; model: card.row.Image }
        ColumnLayout {
            spacing: Theme.px(4)

            RowLayout {
                id: heading

                Layout.fillHeight: false
                spacing: Theme.gap

                Label { model: card.row.NameText; kind: "work" }
            }
            Label {
                id: description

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
