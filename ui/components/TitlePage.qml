import QtQuick

// The key art with the game's name in its sky. Children lie in the free space beneath the name.
Item {
    id: page

    property string title
    default property alias content: space.data

    anchors.fill: parent

    Backdrop {
        id: art

        sprite: "Scene/menu"
    }
    Item {
        // Midway between the house and the window's right edge.
        x: Math.round(Math.min(page.width * 0.75 + 70 * art.zoom, page.width - width / 2 - Theme.px(40)) - width / 2)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.px(720)
        height: Theme.px(1080)

        Label {
            anchors { centerIn: name; verticalCenterOffset: Theme.px(7) }
            kind: "title"
            size: name.size
            text: page.title
            color: Theme.night
        }
        Label {
            id: name

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.px(64)
            kind: "title"
            size: 164
            text: page.title
            color: Theme.selected
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.px(272)
            spacing: Theme.px(108)

            Repeater {
                model: ["spring", "summer", "autumn", "winter"]

                Icon {
                    required property string modelData

                    name: modelData
                    size: 56
                }
            }
        }
        Item {
            id: space

            anchors { fill: parent; topMargin: Theme.px(360); bottomMargin: Theme.margin }
        }
    }
}
