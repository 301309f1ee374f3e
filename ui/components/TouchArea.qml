import QtQuick

// The one way input reaches an element. It covers its parent, and more where that is smaller than
// a finger. A hovering pointer or a resting finger enters the element, even a disabled one.
MouseArea {
    id: area

    property var model
    // Where a touch is sure to land on this area and not on something above it.
    property point tapPoint: Qt.point(width / 2, height / 2)
    // Off for controls that send a value instead of a tap.
    property bool sendsTap: true
    readonly property bool usable: model?.enabled ?? true
    readonly property bool down: containsPress && usable
    // The pointer is over the area, or over something that hears it on the area's behalf.
    property bool pointerInside: containsMouse
    readonly property bool pointedAt: visible && enabled && (byFinger ? resting : pointerInside)

    property bool byFinger: false
    property bool resting: false
    property bool heldForTip: false
    property var enteredElement: null

    signal tapped

    function point(element) {
        if (enteredElement === element)
            return
        enteredElement?.exit()
        enteredElement = element
        element?.enter()
    }

    objectName: "touch"
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.max(parent.width, Theme.touchSize)
    height: Math.max(parent.height, Theme.touchSize)
    hoverEnabled: true

    onPointedAtChanged: settle.restart()
    onModelChanged: if (enteredElement) settle.restart()
    Component.onDestruction: point(null)

    onPressed: mouse => {
        byFinger = mouse.source !== Qt.MouseEventNotSynthesized
        heldForTip = false
    }
    onPressedChanged: if (!pressed) resting = false
    onEntered: if (!pressed) byFinger = false
    onClicked: {
        if (heldForTip || !usable)
            return
        if (sendsTap)
            model?.tap()
        tapped()
    }

    // A finger is reported as a hover just before it is reported as a press: wait to see which it is.
    Timer {
        id: settle

        interval: 1
        onTriggered: area.point(area.pointedAt ? area.model ?? null : null)
    }
    Timer {
        interval: Theme.restTime
        running: area.pressed && area.byFinger
        onTriggered: {
            area.resting = true
            area.heldForTip = area.model?.hasTip ?? false
        }
    }
}
