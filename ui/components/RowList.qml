import QtQuick
import QtQuick.Templates as T

// The rows of a list element, one under the other. Only the rows in sight exist.
Item {
    id: list

    property var model
    property alias delegate: view.delegate
    property alias spacing: view.spacing
    property alias header: view.header
    property alias footer: view.footer
    // Shown in place of the rows while there are none.
    property alias empty: emptySlot.data
    // Keeps the newest row in sight, as a chat does, unless the player has scrolled back.
    property bool stickToEnd: false
    property int gutter: Theme.scrollGutter
    readonly property alias view: view
    readonly property alias scrollBar: bar
    property bool following: true
    // A list on another page makes no rows until that page is turned to.
    property bool seen: false

    function showEnd() {
        following = true
        follow()
    }

    function follow() {
        if (stickToEnd && following)
            settle.restart()
    }

    visible: model?.shown ?? true
    onModelChanged: showEnd()
    onVisibleChanged: seen = seen || visible
    Component.onCompleted: seen = visible

    // New rows have their heights only once they have been laid out.
    Timer {
        id: settle

        interval: 1
        onTriggered: if (list.following && !view.moving && !bar.pressed) view.positionViewAtEnd()
    }
    ListView {
        id: view

        anchors { fill: parent; rightMargin: list.gutter }
        model: list.seen ? list.model?.rows ?? null : null
        spacing: Theme.gap
        bottomMargin: list.stickToEnd ? 0 : Theme.drop
        clip: true
        pixelAligned: true
        // Rows up to a screen away are made ahead, a few a frame, so that a flick seldom waits for one.
        cacheBuffer: Math.max(0, height)
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        T.ScrollBar.vertical: ScrollBar {
            id: bar

            parent: list
            onPressedChanged: list.following = view.atYEnd
        }

        onMovementEnded: list.following = atYEnd
        onCountChanged: list.showEnd()
        onContentHeightChanged: list.follow()
        onHeightChanged: list.follow()
    }
    WheelScroller { view: view; onScrolled: list.following = view.atYEnd }
    Item {
        id: emptySlot

        anchors.fill: view
        visible: view.count === 0
    }
}
