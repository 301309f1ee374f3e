import QtQuick
import "../components"

ButtonFace {
    id: reply

    required property var row

    height: Math.max(Theme.touchSize, Math.ceil(caption.implicitHeight) + Theme.px(44))
    down: touch.down

    Label {
        id: caption

        anchors { left: parent.left; leftMargin: Theme.px(40); right: arrow.left; verticalCenter: parent.verticalCenter }
        model: reply.row.Reply
        kind: "button"
        wrap: true
    }
    Icon {
        id: arrow

        anchors { right: parent.right; rightMargin: Theme.px(28); verticalCenter: parent.verticalCenter }
        sprite: "Ornament/chevron"
        size: 52
        rotation: -90
    }
    TouchArea {
        id: touch

        model: reply.row.Reply
    }
}
