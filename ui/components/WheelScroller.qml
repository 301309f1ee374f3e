import QtQuick

// Moves a view a fixed way for each notch of the wheel, and sideways if that is how it runs. Left to itself, a view
// makes a flick of a notch, which hardly moves it.
MouseArea {
    required property Flickable view
    property bool sideways: false

    signal scrolled

    function within(wanted: real, first: real, overhang: real): int {
        return Math.max(first, Math.min(first + overhang, wanted))
    }

    anchors.fill: view
    acceptedButtons: Qt.NoButton

    onWheel: wheel => {
        const notches = (wheel.angleDelta.y || (sideways ? wheel.angleDelta.x : 0)) / 120
        const way = notches * Math.min(Theme.px(160), (sideways ? width : height) / 3)
        view.cancelFlick()
        if (sideways)
            view.contentX = within(view.contentX - way, view.originX, view.contentWidth - width)
        else
            view.contentY = within(view.contentY - way, view.originY, view.contentHeight + view.bottomMargin - height)
        scrolled()
    }
}
