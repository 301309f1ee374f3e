import QtQuick

// An on/off setting.
ToggleRow {
    id: toggle

    indicator: Rectangle {
        width: Theme.px(108)
        height: Theme.px(60)
        radius: height / 2
        color: toggle.checked ? Theme.done : Theme.track
        border { width: Theme.outline; color: Theme.ink }

        Rectangle {
            x: toggle.checked ? parent.width - width - y : y
            y: Theme.gapSmall
            width: height
            height: parent.height - 2 * y
            radius: height / 2
            color: Theme.paper
            border { width: Theme.line; color: Theme.ink }

            Behavior on x { NumberAnimation { duration: Theme.barTime } }
        }
    }
}
