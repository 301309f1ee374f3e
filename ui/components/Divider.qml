import QtQuick

// A dotted rule along its longer side.
Item {
    id: divider

    property bool vertical: false
    readonly property int pitch: Math.max(2, Theme.px(12))

    implicitWidth: Theme.line
    implicitHeight: Theme.line

    Image {
        width: divider.vertical ? Theme.line : divider.width - divider.width % divider.pitch
        height: divider.vertical ? divider.height - divider.height % divider.pitch : Theme.line
        source: Theme.image(divider.vertical ? "Ornament/dash-upright" : "Ornament/dash")
        sourceSize.width: divider.vertical ? Theme.line : divider.pitch
        sourceSize.height: divider.vertical ? divider.pitch : Theme.line
        fillMode: Image.Tile
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
    }
}
