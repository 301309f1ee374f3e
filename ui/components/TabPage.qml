import QtQuick

// Hosts one page of a notebook. Its content exists only while the page's element is shown, and a
// moment longer: taking a full page down costs as much as making the next, so the page that is left
// goes once the next one is in sight.
Loader {
    id: page

    property var model
    default property Component content
    readonly property bool shown: model.shown
    property bool leaving: false

    anchors.fill: parent
    active: shown || leaving
    visible: shown
    sourceComponent: content

    onShownChanged: {
        leaving = !shown && item !== null
        if (leaving)
            linger.restart()
        else
            linger.stop()
    }

    Timer {
        id: linger

        interval: Theme.pageTime
        onTriggered: page.leaving = false
    }
}
