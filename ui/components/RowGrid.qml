import QtQuick
import QtQuick.Templates as T

// The rows of a list element as a grid of equal cells. Only the cells in sight exist.
Item {
    id: grid

    property var model
    property alias delegate: view.delegate
    property int columns: 3
    property int itemHeight: Theme.px(240)
    readonly property int itemWidth: view.cellWidth - spacing
    property int spacing: Theme.gap
    property int gutter: Theme.scrollGutter
    // Shown in place of the cells while there are none.
    property alias empty: emptySlot.data
    readonly property alias view: view

    visible: model?.shown ?? true

    GridView {
        id: view

        readonly property int itemWidth: grid.itemWidth
        readonly property int itemHeight: grid.itemHeight

        anchors { fill: parent; rightMargin: grid.gutter - grid.spacing }
        model: grid.model?.rows ?? null
        cellWidth: Math.max(1, Math.floor(width / grid.columns))
        cellHeight: grid.itemHeight + grid.spacing
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        T.ScrollBar.vertical: ScrollBar { parent: grid }
    }
    WheelScroller { view: view }
    Item {
        id: emptySlot

        anchors.fill: view
        visible: view.count === 0
    }
}
