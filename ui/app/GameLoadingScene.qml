import QtQuick
import "../components"
import "../core"

Item {
    id: scene

    property var model

    Backdrop { sprite: "Scene/paper" }
    Row {
        anchors.centerIn: parent
        spacing: Theme.px(48)

        Picture {
            width: Theme.px(280)
            height: Theme.px(560)
            model: scene.model.GameLoadingController.Figure
        }
        LoadingCard {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.px(800)
            model: scene.model.GameLoadingController

            Tape {}
        }
    }
}
