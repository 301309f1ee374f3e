import QtQuick
import QtQuick.Layouts
import "../components"

// The abilities of any of the four careers, and the points that they tie up.
ScreenLoader {
    id: screen

    property color cover

    Notebook {
        model: screen.model
        cover: screen.cover
        icon: "key"
        sidebar: ColumnLayout {
            anchors.fill: parent
            spacing: Theme.margin

            Repeater {
                model: screen.model.PointsContent.rows

                Card {
                    id: points

                    required property var row

                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.px(204)
                    flat: true

                    ColumnLayout {
                        anchors { fill: parent; margins: Theme.px(20) }

                        Icon { Layout.alignment: Qt.AlignHCenter; model: points.row.Icon; size: 80 }
                        Label { Layout.fillWidth: true; model: points.row.NumText; bold: true; centered: true }
                        Bar { Layout.fillWidth: true; model: points.row.Bar; fill: Theme.honey }
                    }
                }
            }
            Item { Layout.fillHeight: true }
            HintNote { model: screen.model.ShuoMingText }
        }

        ScrollPage {
            anchors.fill: parent

            Repeater {
                model: screen.model.Sections.rows

                AbilitySection {}
            }
        }
    }
}
