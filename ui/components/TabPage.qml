import QtQuick

// Hosts one page of a notebook. Its content exists only while the page's element is shown.
Loader {
    property var model
    default property Component content

    anchors.fill: parent
    active: model.shown
    sourceComponent: content
}
