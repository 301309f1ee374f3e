import QtQuick
import QtQuick.Layouts
import "../../components"

ScreenLoader {
    id: screen

    Dialog {
        model: screen.model
        contentWidth: Theme.px(640)
        buttons: Button { Layout.preferredWidth: Theme.px(260); model: screen.model.BaoMingButton; kind: "primary" }

        Label { Layout.fillWidth: true; model: screen.model.MiaoShuText; kind: "narration"; centered: true }
        TextField { Layout.fillWidth: true; model: screen.model.BiaoTiInput }
    }
}
