import QtQuick
import QtQuick.Layouts
import "../components"

// Something on sale: its picture, name and description, and right of a dotted rule its price and buttons.
RowCard {
    id: card

    required property var row
    property int pictureWidth: Theme.px(160)
    property bool darkDescription: false
    property alias besideName: heading.data
    property alias actions: side.data

    height: Theme.px(208)

    RowLayout {
        anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.padding }
        spacing: Theme.margin

        Picture { Layout.preferredWidth: card.pictureWidth; Layout.fillHeight: true; model: card.row.Image }
        // Unbounded, so that the room left over is its own, and the rule stands alike in rows of short and long texts.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: Infinity
            spacing: Theme.px(4)

            RowLayout {
                id: heading

                Layout.fillHeight: false
                spacing: Theme.gap

                Label { model: card.row.NameText; kind: "work" }
            }
            // A description in colours that paper would swallow stands on the feed's dark ground.
            Rectangle {
                readonly property real inset: card.darkDescription ? Theme.px(12) : 0

                Layout.fillWidth: true
                // A dark ground is a tag as wide as its text; paper spans the row.
                Layout.maximumWidth: card.darkDescription ? description.implicitWidth + 2 * inset : Infinity
                implicitHeight: description.implicitHeight + 2 * inset
                visible: card.row.MiaoShuText?.shown ?? true
                color: card.darkDescription ? Theme.feed : "transparent"
                radius: Theme.px(10)

                Label {
                    id: description

                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: parent.inset }
                    model: card.row.MiaoShuText
                    kind: "label"
                    wrap: true

                    Binding on color { when: card.darkDescription; value: Theme.feedText }
                }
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
