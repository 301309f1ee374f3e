import QtQuick
import QtQuick.Layouts
import "../components"

// The sidebar of a screen that sells something: its note, a picture or buttons, and the cash.
ColumnLayout {
    id: sidebar

    property var model
    property string photo
    default property alias buttons: middle.data

    anchors.fill: parent
    spacing: Theme.gap

    StickyNote {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        Layout.preferredHeight: Math.ceil(note.implicitHeight) + Theme.px(84)

        Label {
            id: note

            width: parent.width
            model: sidebar.model.MiaoShuText
            kind: "narration"
            size: 28
            wrap: true
        }
    }
    Item { Layout.fillHeight: true }
    ColumnLayout {
        id: middle

        Layout.fillHeight: false
        spacing: Theme.gap

        TapedScene {
            Layout.fillWidth: true
            visible: sidebar.photo !== ""
            sprite: sidebar.photo
        }
    }
    Item { Layout.fillHeight: true }
    Card {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touchSize
        flat: true

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.padding }
            spacing: Theme.gapSmall

            Icon { name: "cash" }
            Label { model: sidebar.model.XianJinLabel; kind: "caption" }
            Label {
                Layout.fillWidth: true
                model: sidebar.model.XianJinText
                kind: "number"
                size: 36
            }
        }
    }
}
