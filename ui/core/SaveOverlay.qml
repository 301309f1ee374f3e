import QtQuick
import QtQuick.Layouts
import "../components"

// A word on a save or a time jump in progress. The display stays readable around it.
ScreenLoader {
    id: screen

    dim: false

    Dialog {
        contentWidth: Theme.px(400)

        Icon {
            Layout.alignment: Qt.AlignHCenter
            model: screen.model.SaveImage
            size: 128
        }
        Label {
            Layout.fillWidth: true
            model: screen.model.SaveText
            kind: "heading"
            centered: true
        }
    }
}
