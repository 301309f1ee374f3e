import QtQuick
import QtQuick.Layouts
import "../../components"

// Asks for a ticket's number, or for how many random tickets to buy.
ScreenLoader {
    id: screen

    Dialog {
        model: screen.model
        cover: Theme.coverMessages
        contentWidth: Theme.px(640)
        buttons: Button { Layout.preferredWidth: Theme.px(260); model: screen.model.GouMaiButton; kind: "primary" }

        Label { Layout.fillWidth: true; model: screen.model.MiaoShuText; kind: "narration"; centered: true }
        Label { model: screen.model.ShuRuQianText; kind: "caption" }
        RowLayout {
            spacing: Theme.gap

            TextField {
                Layout.fillWidth: true
                model: screen.model.ShuRuIF
                inputMethodHints: Qt.ImhDigitsOnly
            }
            Button { visible: !!model; model: screen.model.ZuiDaButton }
        }
    }
}
