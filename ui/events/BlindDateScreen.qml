import QtQuick
import QtQuick.Layouts
import "../components"

ScreenLoader {
    id: screen

    Notebook {
        model: screen.model
        cover: Theme.coverMessages
        icon: "date"

        RowLayout {
            anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gapSmall }
            spacing: Theme.px(40)

            Repeater {
                model: screen.model.Candidates.rows

                RowCard {
                    id: card

                    required property var row
                    required property int index

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Tape {}
                    ColumnLayout {
                        anchors { fill: parent; margins: Theme.px(32) }
                        spacing: Theme.margin

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            radius: Theme.radiusRow
                            color: [Theme.mint, Theme.sky, Theme.lilac][card.index]

                            Icon { anchors.centerIn: parent; model: card.row.Portrait; size: 272 }
                        }
                        Label {
                            Layout.fillWidth: true
                            leftPadding: Theme.px(56)
                            model: card.row.MiaoShuText
                            kind: "section"
                            size: 38
                            wrap: true
                        }
                        Button { Layout.fillWidth: true; model: card.row.JiaWeiHaoYouButton; kind: "primary"; icon: "heart" }
                        Chip {
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.touchSize
                            model: card.row.AddedText
                            icon: "chat"
                            textSize: 28
                        }
                    }
                }
            }
        }
    }
}
