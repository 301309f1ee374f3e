import QtQuick
import QtQuick.Layouts
import "../components"

ScreenLoader {
    id: screen

    fadeIn: false

    Dialog {
        model: screen.model
        closeModel: null
        contentWidth: Theme.px(880)
        buttons: [
            Button { model: screen.model.WangZhiButton; icon: "globe" },
            Button { Layout.preferredWidth: Theme.px(300); model: screen.model.GuanBiButton; kind: "primary" }
        ]

        Icon { Layout.alignment: Qt.AlignHCenter; name: "shield"; size: 120 }
        Label { Layout.fillWidth: true; model: screen.model.YinSiText; kind: "narration"; size: 34; wrap: true; centered: true }
    }
}
