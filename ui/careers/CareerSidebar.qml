import QtQuick
import QtQuick.Layouts
import "../components"

// The month's trends, free practice and the way to the abilities.
ColumnLayout {
    id: sidebar

    property var model

    anchors.fill: parent
    spacing: Theme.margin

    Repeater {
        model: sidebar.model.LiuXing.rows

        StickyNote {
            id: note

            required property var row

            Layout.fillWidth: true
            Layout.topMargin: Theme.gap

            ColumnLayout {
                width: parent.width
                spacing: Theme.px(10)

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false

                    Icon { name: "star" }
                    Label { model: note.row.NameText; kind: "section" }
                }
                Grid {
                    id: trends

                    Layout.fillWidth: true
                    columns: 2
                    spacing: Theme.px(10)

                    Repeater {
                        model: note.row.Content.rows

                        Chip {
                            required property var row

                            width: (trends.width - trends.spacing) / 2
                            height: Theme.px(54)
                            model: row.NameText
                            textSize: 30
                            color: Theme.paper
                            border.width: Theme.hairline
                        }
                    }
                }
            }
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        flat: true

        ColumnLayout {
            anchors { fill: parent; margins: Theme.px(20) }
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Icon { model: sidebar.model.TouXiang; size: 140 }
                Label {
                    Layout.fillWidth: true
                    model: sidebar.model.ZiYouLianXiMiaoShuText
                    bold: true
                    centered: true
                    lineHeight: 1.2
                }
            }
            Button {
                Layout.fillWidth: true
                model: sidebar.model.ZiYouLianXiButton
                detail: sidebar.model.ZiYouLianXiTimeText.text
            }
        }
    }
    Button {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.px(108)
        model: sidebar.model.NengLiJieSuoButton
        icon: "key"
    }
}
