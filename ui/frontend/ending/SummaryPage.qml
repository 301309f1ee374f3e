import QtQuick
import QtQuick.Layouts
import "../../components"
import ".."

// The run in figures: the character before the house, and a report card.
Item {
    id: page

    property var model
    property var titleModel
    readonly property var report: model.MiaoShuText

    anchors.fill: parent
    visible: model.shown

    PhotoFrame {
        id: photo

        width: Theme.px(1080)
        height: page.height
        aspect: 2400 / 1080
        sprite: "Scene/menu"

        Picture {
            x: Theme.px(690)
            y: -height + Theme.px(10)
            width: Theme.px(200)
            height: 2 * width
            model: page.model.Figure
        }
        Label {
            anchors { left: parent.left; right: parent.right; margins: Theme.px(32); verticalCenter: parent.verticalCenter }
            anchors.verticalCenterOffset: Theme.px(12)
            model: page.model.LinShiMiaoShu
            kind: "narration"
            size: 32
            wrap: true
            lineHeight: 1.35
        }
    }
    Card {
        anchors.right: parent.right
        width: Theme.px(640)
        height: page.height
        radius: Theme.px(12)
        shadowColor: Theme.shade

        Tape {}
        ColumnLayout {
            readonly property var model: page.report

            anchors { fill: parent; margins: Theme.px(40) }
            spacing: Theme.gap

            Label { Layout.fillWidth: true; model: page.titleModel; kind: "title"; centered: true }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Chip { model: page.report.Mode; textSize: 30 }
                Chip { model: page.report.Character; textSize: 30 }
            }
            RowLayout {
                spacing: Theme.gap

                Divider { Layout.fillWidth: true }
                Label { model: page.report.Heading; kind: "section"; color: Theme.inkSoft }
                Divider { Layout.fillWidth: true }
            }
            GridLayout {
                columns: 2
                columnSpacing: Theme.px(12)
                rowSpacing: Theme.px(12)

                Repeater {
                    model: page.report.Attributes.rows

                    IconLine {
                        required property var row

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: Theme.px(84)
                        sprite: row.Image.sprite
                        iconSize: 52
                        textSize: 30
                        model: row.Text
                    }
                }
            }
            Label { Layout.fillWidth: true; model: page.report.Total; kind: "button"; centered: true }
            IconLine {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.px(108)
                sprite: "Icon/cash"
                iconSize: 72
                textSize: 40
                color: Theme.selected
                edgeColor: Theme.honeyLip
                model: page.report.Income
            }
        }
    }
}
