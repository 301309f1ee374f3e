import QtQuick
import "../../components"

// One line of a status card: icon, label and number, and between them a bar if it is given one.
Item {
    id: reading

    property string icon
    property real iconSize: 38
    property var label
    property var number
    property var bar
    property color barColor
    property bool soft: false

    implicitHeight: Theme.px(46)

    Icon {
        id: symbol

        anchors.verticalCenter: parent.verticalCenter
        name: reading.icon
        size: reading.iconSize
    }
    Label {
        id: caption

        anchors { left: symbol.right; leftMargin: Theme.px(4) }
        height: parent.height
        model: reading.label
        kind: reading.soft ? "caption" : "label"
    }
    Bar {
        anchors { left: caption.right; right: value.left; leftMargin: Theme.gapSmall }
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.px(22)
        visible: !!reading.bar
        model: reading.bar
        fill: reading.barColor
    }
    Label {
        id: value

        anchors.right: parent.right
        width: reading.bar ? Theme.px(78) : parent.width - caption.x - caption.width - Theme.px(2)
        height: parent.height
        model: reading.number
        textFormat: Text.PlainText
        kind: "number"
        size: 26
        minimumPixelSize: Theme.px(18)
    }
}
