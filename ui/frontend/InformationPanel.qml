import QtQuick
import QtQuick.Layouts
import "../components"

// The credits, the thanks and the health notice.
ScreenLoader {
    id: screen

    Dialog {
        model: screen.model
        contentWidth: Theme.px(1040)

        Icon { Layout.alignment: Qt.AlignHCenter; model: screen.model.Image; size: 120 }
        Label {
            Layout.fillWidth: true
            model: screen.model.XinXiText
            kind: "narration"
            size: 34
            wrap: true
            centered: model.tone !== "list"
            lineHeight: 1.5
        }
    }
}
