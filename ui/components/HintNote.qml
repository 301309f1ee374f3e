import QtQuick
import QtQuick.Layouts

// A sidebar's sticky note, as tall as its text.
StickyNote {
    id: note

    Layout.fillWidth: true
    Layout.topMargin: Theme.gap
    implicitHeight: Math.ceil(words.implicitHeight) + Theme.px(76)

    Label {
        id: words

        width: parent.width
        model: note.model
        kind: "narration"
        size: 28
        wrap: true
    }
}
