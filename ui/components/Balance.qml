import QtQuick
import QtQuick.Layouts

// How much the player has of something: its icon, its name and the amount.
Card {
    id: balance

    property string icon: "cash"
    property string caption

    implicitWidth: Math.ceil(line.implicitWidth) + 2 * line.x
    implicitHeight: Theme.px(76)
    radius: height / 2
    flat: true

    RowLayout {
        id: line

        x: Theme.gap
        width: balance.width - 2 * x
        height: balance.height
        spacing: Theme.gapSmall

        Icon { name: balance.icon; size: 44 }
        Label { visible: text !== ""; text: balance.caption; kind: "caption" }
        Label { Layout.fillWidth: true; Layout.rightMargin: Theme.px(4); model: balance.model; kind: "number"; size: 34 }
    }
}
