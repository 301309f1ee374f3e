import QtQuick
import "../components"

// A word on a save or a time jump in progress, above the character's head. The display stays readable.
ScreenLoader {
    id: screen

    dim: false

    Item {
        Card {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.px(140)
            width: Theme.px(560)
            height: Theme.px(168)

            Row {
                anchors.centerIn: parent
                spacing: Theme.margin

                Icon { model: screen.model.SaveImage; size: 104 }
                Label { anchors.verticalCenter: parent.verticalCenter; model: screen.model.SaveText; kind: "heading" }
            }
        }
    }
}
