import QtQuick
import "../components"

// One contact's lines, above the replies that are open.
Item {
    id: page

    property var thread
    property var emptyText
    property var replyText
    readonly property bool asks: thread.Replies.count > 0

    RowList {
        id: lines

        anchors { fill: parent; bottomMargin: page.asks ? replies.height + 2 * Theme.gap : 0 }
        model: page.thread.Lines
        stickToEnd: true
        delegate: ChatLine {}
        empty: EmptyState { icon: "chat"; model: page.emptyText }
        view.add: Transition {
            NumberAnimation { property: "presence"; from: 0; to: 1; duration: Theme.slideTime; easing.type: Easing.OutCubic }
        }
    }
    Rectangle {
        y: replies.y - Theme.gap
        width: page.width
        height: Theme.line
        visible: page.asks
        color: Theme.edge
    }
    Label {
        anchors.verticalCenter: replies.verticalCenter
        width: Theme.px(96)
        visible: page.asks
        model: page.replyText
        kind: "section"
        centered: true
        color: Theme.inkSoft
    }
    Column {
        id: replies

        anchors { left: parent.left; leftMargin: Theme.px(120); right: parent.right; bottom: parent.bottom }
        spacing: Theme.px(12)

        Repeater {
            model: page.thread.Replies.rows
            delegate: ReplyButton { width: replies.width }
        }
    }
}
