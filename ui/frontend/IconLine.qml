import QtQuick
import QtQuick.Layouts
import "../components"

// A figure in a pale box, after its icon.
Card {
    id: line

    property string sprite
    property real iconSize: 96
    property real textSize: 36
    readonly property int inset: Theme.px(iconSize / 4)

    flat: true
    color: Theme.white

    RowLayout {
        anchors { fill: parent; leftMargin: line.inset; rightMargin: line.inset }
        spacing: line.inset

        Icon { sprite: line.sprite; size: line.iconSize }
        Label { Layout.fillWidth: true; model: line.model; kind: "cash"; size: line.textSize }
    }
}
