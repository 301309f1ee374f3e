import QtQuick
import QtQuick.Layouts
import "../components"

// The tips and the progress bar of a loading screen.
Card {
    id: card

    implicitWidth: Theme.px(720)
    implicitHeight: column.height + 2 * column.y

    ColumnLayout {
        id: column

        x: Theme.px(36)
        y: Theme.px(36)
        width: card.width - 2 * x
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            model: card.model.TiShiText
            kind: "narration"
            size: 28
            wrap: true
            lineHeight: 1.6
        }
        RowLayout {
            spacing: Theme.gapSmall

            Icon { name: "hourglass" }
            Label { Layout.fillWidth: true; model: card.model.JiaZaiText; kind: "button" }
            Label { model: card.model.BaiFenShuText; kind: "cash" }
        }
        Bar {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(36)
            model: card.model.JinDuTiaoShang
        }
    }
}
