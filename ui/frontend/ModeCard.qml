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
            Layout.preferredHeight: Theme.px(248)
            radius: Theme.px(18)
            color: card.tints[card.model.name] ?? Theme.sand

            Rectangle {
                anchors.centerIn: parent
                width: Theme.px(216)
                height: width
                radius: width / 2
                color: Theme.gloss
            }
            Icon { anchors.centerIn: parent; model: card.model.Image; size: 176 }
        }
        Label { Layout.fillWidth: true; model: card.model.ModeText; kind: "heading"; centered: true }
        Label { Layout.fillWidth: true; Layout.fillHeight: true; model: card.model.MiaoShuText; wrap: true }
        Button { Layout.fillWidth: true; model: card.model.JiXuButton; kind: "primary"; icon: "save" }
        RowLayout {
            spacing: Theme.px(12)

            Button {
                Layout.fillWidth: true
                model: card.model.NewGameButton
                kind: card.model.JiXuButton.shown ? "secondary" : "primary"
            }
            Button { model: card.model.ZuiHaoJiLuButton; textSize: 28 }
        }
    }
}
