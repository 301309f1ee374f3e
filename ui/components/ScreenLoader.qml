import QtQuick

// Hosts one screen over the whole window. Its content exists only while the screen is shown or
// fading out, or while `ahead` holds: then it is made in the background, so that opening the
// screen only shows it. It is transparent while it is made, for hidden its layouts would not be
// laid out, and hidden once it is done, for even transparent it would take the pointer's hover.
// A tap beside the content goes to the screen's HeiDi element, if it has one.
Item {
    id: screen

    property var model
    default property Component content
    property bool dim: true
    // A screen that is not modal lets input through to what lies beneath it.
    property bool modal: true
    property bool rise: true
    property bool fadeIn: true
    // Set while the screen is likely to be opened next: its opener is open.
    property bool ahead: false
    readonly property bool shown: model?.shown ?? false
    property real presence: shown ? 1 : 0
    readonly property bool holdsNotebook: holder.item instanceof Notebook
    readonly property bool rising: shown && presence < 1

    anchors.fill: parent
    // What is made ahead lies under everything, so that while it is made it takes no hover from what is open.
    z: shown || presence > 0 ? model?.order ?? 0 : -1
    visible: shown || presence > 0 || holder.status === Loader.Loading
    enabled: shown
    opacity: presence

    Behavior on presence {
        id: fade

        NumberAnimation {
            duration: fade.targetValue === 0 ? Theme.leaveTime : screen.fadeIn ? Theme.riseTime : 0
            easing.type: Easing.OutCubic
        }
    }

    onRisingChanged: Theme.rising += rising ? 1 : -1
    Component.onDestruction: {
        if (rising)
            Theme.rising -= 1
    }
    onAheadChanged: {
        if (!ahead)
            aheadLeft.restart()
    }

    // What was made ahead outlives `ahead` a moment: the opener closes as the screen opens.
    Timer {
        id: aheadLeft

        interval: Theme.leaveTime
    }
    Rectangle {
        anchors.fill: parent
        visible: screen.dim
        color: Theme.dimmer
    }
    InputShield { visible: screen.modal && screen.shown }
    TouchArea {
        visible: screen.modal && screen.shown && !!model
        model: screen.model?.HeiDi
        tapPoint: Qt.point(Theme.gap, Theme.gap)
    }
    Loader {
        id: holder

        y: screen.rise ? Theme.px(40 * (1 - screen.presence)) : 0
        width: screen.width
        height: screen.height
        active: screen.shown || screen.presence > 0 || screen.ahead || aheadLeft.running
        asynchronous: !screen.shown
        sourceComponent: screen.content
    }
}
