import QtQuick
import "../components"

TitlePage {
    id: page

    property var model

    title: model.Title.text

    Card {
        id: card

        width: parent.width
        height: Math.min(Theme.px(400), Math.ceil(log.height) + Theme.px(64))

        Item {
            anchors { fill: parent; margins: Theme.px(32) }
            clip: true

            // The newest lines stay in sight.
            Label {
                id: log

                y: Math.min(0, parent.height - height)
                width: parent.width
                model: page.model.LogText
                wrap: true
            }
        }
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height + Theme.px(40)
        width: Theme.px(480)
        model: page.model.DengLuButton
        kind: "primary"
        icon: "key"
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height + Theme.px(40)
        width: Theme.px(480)
        model: page.model.EnterGameButton
        kind: "primary"
        icon: "play"
    }
}
