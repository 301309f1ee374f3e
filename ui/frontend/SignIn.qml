import QtQuick
import "../components"

TitlePage {
    id: page

    property var model

    title: model.Title.text

    Card {
        width: parent.width
        height: Theme.px(400)

        Item {
            anchors { fill: parent; margins: Theme.px(32) }
            clip: true

            // The newest lines stay in sight.
            Label {
                y: Math.min(0, parent.height - height)
                width: parent.width
                model: page.model.LogText
                wrap: true
            }
        }
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.px(440)
        width: Theme.px(480)
        model: page.model.DengLuButton
        kind: "primary"
        icon: "key"
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.px(440)
        width: Theme.px(480)
        model: page.model.EnterGameButton
        kind: "primary"
        icon: "play"
    }
}
