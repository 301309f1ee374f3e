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
                Layout.preferredWidth: Theme.px(228)
                Layout.fillHeight: true
                Layout.preferredHeight: 1
                model: screen.model.Figure
            }
            Balance {
                Layout.fillWidth: true
                model: screen.model.ZongFenShuText
                icon: "medal"
                caption: screen.model.PointsLabel.text
            }
            HintNote { model: screen.model.HintText }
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
