import QtQuick

// The unread mark, at its parent's top right corner unless placed elsewhere.
Rectangle {
    property var model

    x: parent.width - Theme.px(26)
    y: -Theme.px(8)
    width: Theme.px(32)
    height: width
    visible: model?.shown ?? true
    radius: width / 2
    color: Theme.unread
    border { width: Theme.px(4); color: Theme.paper }
}
