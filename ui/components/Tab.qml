import QtQuick
import QtQuick.Layouts

// An index tab standing on the page's top edge; the current one opens into the page.
Item {
    id: tab

    property var model
    property string text: model?.richText ?? ""
    property bool current: model?.checked ?? false
    readonly property color cover: (parent as Tabs)?.cover ?? Theme.pine

    signal tapped

    visible: model?.shown ?? true
    implicitWidth: Theme.px(260)
    implicitHeight: Theme.px(106)
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth

    Item {
        y: tab.current ? 0 : Theme.px(8)
        width: tab.width
        height: tab.height - y + (tab.current ? Theme.outline : 0)
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + 2 * radius
            radius: Theme.radiusRow
            color: tab.current ? Theme.paper : Qt.hsla(tab.cover.hslHue, 0.32, 0.8, 1)
            border { width: Theme.outline; color: Theme.ink }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.px(12)
            visible: !tab.current
            color: Theme.shade
        }
    }
    Label {
        anchors { fill: parent; margins: Theme.px(12); topMargin: Theme.px(tab.current ? 2 : 12) }
        kind: "button"
        size: tab.current ? 36 : 32
        bold: tab.current
        centered: true
        text: tab.text
        textFormat: Text.StyledText
        color: touch.usable || tab.current ? Theme.ink : Theme.disabledInk
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.px(86)
        width: Theme.px(66)
        height: Theme.px(7)
        visible: tab.current
        radius: height / 2
        color: Theme.honeyDark
    }
    TouchArea {
        id: touch

        model: tab.model
        onTapped: tab.tapped()
    }
}
