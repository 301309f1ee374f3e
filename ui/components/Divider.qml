import QtQuick

// A dotted rule along its longer side.
Item {
    id: divider

    property bool vertical: false
    readonly property int pitch: Math.max(2, Theme.px(12))

    implicitWidth: Theme.line
    implicitHeight: Theme.line

    Repeater {
        model: Math.max(0, Math.floor((divider.vertical ? divider.height : divider.width) / divider.pitch))

        Rectangle {
            required property int index

            x: divider.vertical ? 0 : index * divider.pitch
            y: divider.vertical ? index * divider.pitch : 0
            width: divider.vertical ? Theme.line : Theme.px(5)
            height: divider.vertical ? Theme.px(5) : Theme.line
            color: Theme.edge
        }
    }
}
