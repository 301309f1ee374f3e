import QtQuick
import QtQuick.Layouts
import "../components"

ScreenLoader {
    id: screen

    Dialog {
        model: screen.model
        buttons: [
            Button {
                Layout.preferredWidth: Theme.px(260)
                model: screen.model.DismissButton
                kind: screen.model.QueRenButton.shown ? "secondary" : "primary"
            },
            Button {
                Layout.preferredWidth: Theme.px(260)
                model: screen.model.QueRenButton
                kind: "primary"
            }
        ]

        Label {
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.px(120)
            model: screen.model.TiShiText
            kind: "chat"
            centered: true
            verticalAlignment: Text.AlignVCenter
            wrap: true
        }
    }
}
