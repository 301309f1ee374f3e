import QtQuick

// A strip of tape across the top edge of its parent.
Picture {
    anchors.horizontalCenter: parent.horizontalCenter
    y: -Theme.px(20)
    width: Theme.px(120)
    height: Theme.px(48)
    sprite: "Ornament/tape"
}
