import QtQuick
import QtQuick.Layouts
import "../components"

ScreenLoader {
    id: screen

    Dialog {
        model: screen.model
        cover: Theme.night
        contentWidth: Theme.px(880)
        spacing: Theme.margin

        Icon {
            Layout.alignment: Qt.AlignHCenter
            model: screen.model.CauseImage
            size: 176
        }
        Label {
            Layout.fillWidth: true
            model: screen.model.MiaoShuText
            kind: "work"
            centered: true
            wrap: true
        }
    }
}
