import QtQuick
import QtQuick.Layouts
import "../../components"

// A button of the dock. Without a key under it, its icon stands out over the dock's edge.
Tile {
    Layout.fillWidth: true
    Layout.preferredWidth: kind === "flat" ? Math.max(Theme.touchSize, implicitWidth - Theme.gap) : Theme.px(100)
    Layout.preferredHeight: Theme.px(122)
    Layout.maximumWidth: kind === "flat" ? Infinity : Theme.px(124)
    Layout.leftMargin: kind === "flat" ? 0 : Theme.px(5)
    Layout.rightMargin: Layout.leftMargin
    Layout.topMargin: kind === "flat" ? Theme.px(10) : 0
    Layout.alignment: Qt.AlignTop
    kind: "flat"
    iconSize: kind === "flat" ? 74 : 66
}
