import QtQuick
import QtQuick.Templates as T

// The slim bar at the right edge of its parent, there only while there is something to scroll.
T.ScrollBar {
    id: bar

    property color trackColor: Theme.sand
    property color thumbColor: Theme.thumb

    anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
    width: Theme.px(10) + leftPadding
    leftPadding: Theme.gapSmall
    visible: size > 0 && size < 0.999
    minimumSize: 0.08
    background: Rectangle {
        x: bar.leftPadding
        width: bar.availableWidth
        radius: width / 2
        color: bar.trackColor
    }
    contentItem: Rectangle {
        radius: width / 2
        color: bar.thumbColor
    }
}
