import QtQuick
import "../../components"

// One ending: its photograph, and beside it the story on ruled paper.
Item {
    id: page

    property var model
    property var titleModel

    anchors.fill: parent
    visible: model.shown

    PhotoFrame {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.px(1080)
        model: page.model.TuImg
        captionHeight: Theme.px(118)

        Label {
            anchors { fill: parent; topMargin: Theme.gapSmall }
            model: page.titleModel
            kind: "title"
            centered: true
        }
    }
    Card {
        id: letter

        readonly property int pitch: Theme.px(66)

        anchors.right: parent.right
        width: Theme.px(640)
        height: page.height
        radius: Theme.px(12)
        shadowColor: Theme.shade

        Repeater {
            model: 9

            Rectangle {
                required property int index

                x: story.x
                y: story.y + (index + 1) * letter.pitch - Theme.px(9)
                width: story.width
                height: Theme.hairline
                color: Theme.track
            }
        }
        Label {
            id: story

            x: Theme.px(38)
            y: Theme.px(84)
            width: letter.width - 2 * x
            model: page.model.MiaoShuText
            kind: "narration"
            size: 40
            wrap: true
            lineHeightMode: Text.FixedHeight
            lineHeight: letter.pitch
        }
        Label {
            anchors { right: story.right; bottom: parent.bottom; bottomMargin: Theme.px(44) }
            model: page.model.SignatureText
            kind: "narration"
            color: Theme.inkSoft
        }
        NameTag {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            model: page.model.PageText
        }
    }
}
