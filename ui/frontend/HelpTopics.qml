import QtQuick
import QtQuick.Layouts
import "../components"

RowList {
    anchors.fill: parent
    delegate: RowCard {
        id: topic

        required property var row

        height: Math.ceil(line.implicitHeight) + 2 * Theme.px(20)

        RowLayout {
            id: line

            x: Theme.padding
            y: Theme.px(20)
            width: topic.width - 2 * x
            spacing: Theme.margin

            Icon { model: topic.row.Image; size: 88 }
            Label { Layout.fillWidth: true; model: topic.row.Text; kind: "chat"; wrap: true }
        }
    }
}
