import QtQuick
import QtQuick.Layouts
import "../components"

RowCard {
    id: card

    readonly property var tints: ({
        PuTong: Theme.selected, LongTime: Theme.mint, JiQiRen: Theme.sky,
        KunNan: Theme.rose, Test: Theme.lilac, FuJia: Theme.bubble
    })

    ColumnLayout {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.px(18)
            color: card.tints[card.model.name] ?? Theme.sand

            Rectangle {
                id: disc

                anchors { centerIn: parent; verticalCenterOffset: -Theme.px(28) }
                width: Theme.px(264)
                height: width
                radius: width / 2
                color: Theme.gloss
            }
            Icon { anchors.centerIn: disc; model: card.model.Image; size: 208 }
            Button {
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.px(12) }
                width: Theme.px(152)
                model: card.model.ZuiHaoJiLuButton
                textSize: 26
            }
        }
        Label { Layout.fillWidth: true; model: card.model.ModeText; kind: "heading"; centered: true }
        Label {
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.px(132)
            model: card.model.MiaoShuText
            wrap: true
        }
        RowLayout {
            spacing: Theme.px(12)

            Button {
                Layout.fillWidth: true
                model: card.model.NewGameButton
                kind: card.model.JiXuButton.shown ? "secondary" : "primary"
            }
            Button { Layout.fillWidth: true; model: card.model.JiXuButton; kind: "primary" }
        }
    }
}
