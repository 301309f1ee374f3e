import QtQuick

// Makes a passive piece touchable, but only if its element has a tooltip to show.
Loader {
    id: tip

    property var model

    anchors.fill: parent
    active: model?.hasTip ?? false
    sourceComponent: Item {
        TouchArea { model: tip.model }
    }
}
