import QtQuick
import QtQuick.Layouts
import "../components"

ScreenLoader {
    id: screen

    component Language: RowCard {
        id: language

        property var toggle

        Layout.fillWidth: true
        implicitHeight: Theme.px(112)
        selected: toggle.checked

        Choice {
            anchors { fill: parent; leftMargin: Theme.px(32) }
            model: language.toggle
        }
    }

    Dialog {
        model: screen.model
        contentWidth: Theme.px(640)

        Language { toggle: screen.model.SCNToggle }
        Language { toggle: screen.model.TCNToggle }
        Language { toggle: screen.model.ENToggle }
        Label { Layout.fillWidth: true; model: screen.model.NoteText; kind: "caption"; wrap: true; centered: true }
    }
}
