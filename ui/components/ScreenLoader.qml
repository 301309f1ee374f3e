import QtQuick

// Hosts one screen over the whole window. Its content exists only while the screen is shown or
// fading out. A tap beside the content goes to the screen's HeiDi element, if it has one.
Item {
    id: screen

    property var model
    default property Component content
    property bool dim: true
    // A screen that is not modal lets input through to what lies beneath it.
    property bool modal: true
    property bool rise: true
    property bool fadeIn: true
    readonly property bool shown: model?.shown ?? false
    property real presence: shown ? 1 : 0
    readonly property bool holdsNotebook: holder.item instanceof Notebook

    anchors.fill: parent
    z: model?.order ?? 0
    visible: shown || presence > 0
    enabled: shown
    opacity: presence

    Behavior on presence {
        id: fade

        NumberAnimation {
            duration: fade.targetValue === 0 ? Theme.leaveTime : screen.fadeIn ? Theme.riseTime : 0
            easing.type: Easing.OutCubic
        }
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
        active: screen.shown || screen.presence > 0
        sourceComponent: screen.content
    }
}
