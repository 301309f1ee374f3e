import QtQuick
import QtQuick.Layouts
import "../components"

// A heading with a hint beside it.
RowLayout {
    property alias title: title.model
    property alias hint: hint.model

    spacing: Theme.gap

    Label { id: title; kind: "section" }
    Label { id: hint; Layout.fillWidth: true; kind: "caption" }
}
