import QtQuick

// A button with its icon above its caption. A "flat" tile has no key under it.
Item {
    id: tile

    property var model
    // "primary", "secondary", "danger" or "flat".
    property string kind: model?.tone || "secondary"
    property string text: model?.richText ?? ""
    property string icon
    property string sprite: icon ? "Icon/" + icon : model?.sprite ?? ""
    property real iconSize: 72
    property real textSize: 26

    signal tapped

    visible: model?.shown ?? true
    implicitWidth: Math.max(Theme.px(kind === "flat" ? 96 : 124), Math.ceil(caption.implicitWidth) + Theme.margin)
    implicitHeight: Theme.px(148)

    ButtonFace {
        id: key

        anchors.fill: parent
        visible: tile.kind !== "flat"
        kind: tile.kind
        usable: touch.usable
        down: touch.down
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: key.sink - Theme.px(3)
        spacing: Theme.px(2)

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: touch.usable ? 1 : 0.45
            sprite: tile.sprite
            size: tile.iconSize
        }
        Label {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
            kind: "button"
            size: tile.textSize
            centered: true
            text: tile.text
            textFormat: Text.StyledText
            color: key.textColor
        }
    }
    Icon {
        anchors { top: parent.top; right: parent.right; margins: Theme.px(10) }
        visible: !touch.usable
        name: "lock"
        size: 36
    }
    TouchArea {
        id: touch

        model: tile.model
        onTapped: tile.tapped()
    }
}
