import QtQuick
import QtQuick.Templates as T

// Shows the picked one of the element's options and opens a list of all of them.
Rectangle {
    id: box

    property var model
    readonly property var options: model?.options ?? []
    readonly property int currentIndex: model?.value ?? 0

    visible: model?.shown ?? true
    implicitWidth: Theme.px(320)
    implicitHeight: Theme.touchSize
    radius: Theme.radiusRow
    color: touch.usable ? Theme.white : Theme.disabled
    border { width: Theme.line; color: touch.usable ? Theme.ink : Theme.disabledEdge }

    onVisibleChanged: popup.close()
    onEnabledChanged: popup.close()

    Label {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.px(76) }
        kind: "chat"
        bold: true
        text: box.options[box.currentIndex] ?? box.model?.placeholder ?? ""
        color: touch.usable ? Theme.ink : Theme.disabledInk
    }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.px(20); verticalCenter: parent.verticalCenter }
        sprite: touch.usable ? "Ornament/chevron" : "Icon/lock"
    }
    TouchArea {
        id: touch

        model: box.model
        sendsTap: false
        onTapped: if (box.options.length > 0) popup.open()
    }
    T.Popup {
        id: popup

        y: box.height + Theme.gapSmall
        width: box.width
        // Half a row shows that there are more below.
        height: Math.min(box.options.length, 6.5) * Theme.touchSize + 2 * padding
        padding: Theme.px(12)
        margins: Theme.margin
        modal: true
        dim: false
        background: Card {}
        contentItem: Item {}

        // A view, not a layout: a closed popup is out of the window, and a layout there keeps rows that a model
        // change took away, then reads them when the window's size changes.
        Item {
            id: page

            readonly property int gutter: box.options.length > 6 ? Theme.gap : 0

            anchors.fill: parent

            ListView {
                id: view

                width: parent.width - page.gutter
                height: parent.height
                model: box.options
                clip: true
                pixelAligned: true
                boundsBehavior: Flickable.StopAtBounds
                cacheBuffer: Theme.touchSize * 10
                T.ScrollBar.vertical: ScrollBar { parent: page }

                delegate: Rectangle {
                    id: option

                    required property int index
                    required property string modelData

                    objectName: "option"
                    width: view.width
                    height: Theme.touchSize
                    radius: Theme.px(18)
                    color: index === box.currentIndex ? Theme.selected : pick.down ? Theme.sand : "transparent"

                    Label {
                        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                        kind: "chat"
                        text: option.modelData
                    }
                    TouchArea {
                        id: pick

                        onTapped: {
                            box.model.setValue(option.index)
                            popup.close()
                        }
                    }
                }
            }
            WheelScroller { view: view }
        }
    }
}
