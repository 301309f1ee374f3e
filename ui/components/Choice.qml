import QtQuick

// One of several options of which only one can be picked.
ToggleRow {
    id: toggle

    indicator: Rectangle {
        width: 2 * Theme.px(28)
        height: width
        radius: width / 2
        color: toggle.checked ? Theme.honey : Theme.white
        border { width: Theme.outline; color: Theme.ink }

        Rectangle {
            anchors.centerIn: parent
            width: 2 * Theme.px(12)
            height: width
            visible: toggle.checked
            radius: width / 2
            color: Theme.ink
        }
    }
}
