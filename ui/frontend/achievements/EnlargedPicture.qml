import QtQuick
import "../../components"

// An achievement's picture at full size. A tap anywhere puts it away.
ScreenLoader {
    id: screen

    Item {
        PhotoFrame {
            id: frame

            anchors.centerIn: parent
            width: Theme.px(1332)
            model: screen.model.DaTuImg
            captionHeight: Theme.px(100)

            Label {
                anchors { fill: parent; topMargin: Theme.gapSmall }
                model: screen.model.Title
                kind: "title"
                centered: true
            }
        }
        Item {
            anchors.fill: frame

            TouchArea { model: screen.model.GuanBiButton }
        }
    }
}
