import QtQuick
import "../../components"

// The run's last lines, the newest at the bottom and in gold.
Rectangle {
    id: feed

    property var model

    radius: Theme.radiusRow
    color: Theme.feed
    border { width: Theme.hairline; color: Theme.feedEdge }

    InputShield {}
    RowList {
        id: lines

        anchors { fill: parent; margins: Theme.px(12); leftMargin: Theme.px(20) }
        model: feed.model.XiaoXiList
        spacing: 0
        gutter: Theme.padding
        stickToEnd: true
        scrollBar { trackColor: Theme.feedTrack; thumbColor: Theme.edge }
        empty: Label {
            anchors.centerIn: parent
            model: feed.model.EmptyText
            kind: "narration"
            size: 30
            color: Theme.feedText
        }
        view.add: Transition {
            NumberAnimation { property: "x"; from: -Theme.px(40); to: 0; duration: Theme.slideTime }
        }
        delegate: Item {
            id: line

            required property int index
            required property var row
            readonly property bool newest: index === lines.view.count - 1

            width: lines.view.width
            height: words.height + Theme.gapSmall

            Rectangle {
                y: Theme.px(20)
                width: Theme.px(12)
                height: width
                radius: width / 2
                color: line.newest ? Theme.honey : Theme.feedEdge
            }
            Label {
                id: words

                x: Theme.px(26)
                y: Theme.px(4)
                width: parent.width - x
                model: line.row.Text
                size: 27
                wrap: true
                color: line.newest ? Theme.honeyLight : Theme.feedText
            }
        }
    }
}
