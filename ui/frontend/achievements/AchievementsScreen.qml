import QtQuick
import QtQuick.Layouts
import "../../components"

ScreenLoader {
    id: screen

    Notebook {
        model: screen.model
        icon: "trophy"
        tabs: [
            Tab { model: screen.model.RenWu1Toggle },
            Tab {
                model: screen.model.RenWu2Toggle

                Dot { y: 0; model: screen.model.New2GO }
            },
            Tab {
                model: screen.model.RenWu3Toggle

                Dot { y: 0; model: screen.model.New3GO }
            }
        ]
        sidebar: ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.px(204)
                Layout.preferredHeight: Theme.px(408)
                model: screen.model.Figure
            }
            Card {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.px(112)
                flat: true

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.padding }
                    spacing: Theme.gapSmall

                    Icon { name: "medal"; size: 72 }
                    Label { model: screen.model.PointsLabel; kind: "section" }
                    Label { Layout.fillWidth: true; model: screen.model.ZongFenShuText; kind: "number"; size: 48 }
                }
            }
            StickyNote {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Theme.gap

                Label { width: parent.width; model: screen.model.HintText; kind: "narration"; size: 28; wrap: true }
            }
        }

        RowList {
            id: album

            readonly property string owner: screen.model.Figure.sprite

            onOwnerChanged: rewind.restart()
            anchors.fill: parent
            model: screen.model.Content
            delegate: AchievementRow {}

            // The new owner's rows arrive a moment after the figure.
            Timer {
                id: rewind

                interval: 1
                onTriggered: album.view.positionViewAtBeginning()
            }
        }
    }
}
