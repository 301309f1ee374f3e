import QtQuick
import QtQuick.Layouts
import "../components"

// One choice among a few cards of equal width.
ColumnLayout {
    id: section

    required property var row

    spacing: Theme.gapSmall

    SectionHeading { title: section.row.NameText; hint: section.row.MiaoShuText }
    RowLayout {
        Layout.bottomMargin: Theme.px(12)
        spacing: Theme.gap

        Repeater {
            model: section.row.Content.rows

            RowCard {
                id: card

                required property var row

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                implicitHeight: Math.max(Theme.touchSize, Math.ceil(caption.implicitHeight) + Theme.padding)
                model: row.ThisToggle
                tappable: true

                Label {
                    id: caption

                    anchors.centerIn: parent
                    text: card.row.ThisToggle.text
                    kind: text.includes("\n") ? "label" : "chat"
                    bold: card.selected
                    centered: true
                }
            }
        }
    }
}
