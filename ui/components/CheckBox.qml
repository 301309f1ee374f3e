import QtQuick

// A box to tick.
ToggleRow {
    id: toggle

    indicator: Rectangle {
        width: Theme.px(56)
        height: width
        radius: Theme.px(14)
        color: toggle.checked ? Theme.honey : Theme.white
        border { width: Theme.outline; color: Theme.ink }

        Icon {
            anchors.centerIn: parent
            visible: toggle.checked
            sprite: "Ornament/tick"
        }
    }
}
