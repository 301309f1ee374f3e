import QtQuick

// What an empty list shows: a faded icon and a line of narration.
Column {
    id: state

    property alias model: caption.model
    property alias text: caption.text
    property string icon

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.padding
    spacing: Theme.gap

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: name !== ""
        opacity: 0.6
        name: state.icon
        size: 144
    }
    Label {
        id: caption

        width: parent.width
        kind: "narration"
        wrap: true
        centered: true
        color: Theme.inkSoft
    }
}
