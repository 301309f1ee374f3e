import QtQuick
import "../components"
import "../core"

Item {
    id: scene

    property var model

    // Laying out the common characters now spares the first screens the wait for the font.
    Text {
        visible: false
        textFormat: Text.PlainText
        font { family: Theme.plainFont; pixelSize: Theme.px(28) }
        text: scene.model.LoadingManager.LinShiText.text
    }
    TitlePage {
        title: scene.model.LoadingManager.Title.text

        LoadingCard {
            y: Theme.px(40)
            model: scene.model.LoadingManager
        }
    }
}
