import QtQuick
import "../components"

// A snapshot of what the character is doing, which moves, over the action's progress.
Card {
    id: panel

    readonly property var frames: [model.Frame1, model.Frame2, model.Frame3, model.Frame4]
    readonly property int mount: Theme.px(20)
    property int frame: 0

    width: photo.width + 2 * mount
    height: photo.height + mount + Theme.px(92)
    radius: Theme.px(44)

    Timer {
        interval: 140
        repeat: true
        running: true
        onTriggered: panel.frame = (panel.frame + 1) % panel.frames.length
    }
    Item {
        id: photo

        x: panel.mount
        y: panel.mount
        width: Theme.px(720)
        height: Theme.px(480)

        // The first frame lies under the others, which are drawn in the background.
        Repeater {
            model: panel.frames.length

            Picture {
                required property int index

                anchors.fill: parent
                visible: index === 0 || index === panel.frame
                asynchronous: index > 0
                sprite: panel.frames[index].sprite
                fillMode: Image.Stretch
            }
        }
    }
    Tape {}
    Label {
        id: caption

        anchors { left: photo.left; leftMargin: Theme.gap; top: photo.bottom; bottom: parent.bottom }
        verticalAlignment: Text.AlignVCenter
        model: panel.model.Caption
        kind: "work"
    }
    Bar {
        anchors { left: caption.right; right: photo.right; margins: Theme.gap; verticalCenter: caption.verticalCenter }
        height: Theme.px(34)
        model: panel.model.DuTiao
        eased: false
    }
}
