import QtQuick
import QtQuick.Layouts
import "../components"

// One work: its picture and description, and right of a dotted rule whatever children it is given.
RowCard {
    id: card

    required property var row
    property alias footer: footerSlot.data
    property alias sideWidth: side.preferredWidth
    default property alias sideItems: side.data
    readonly property int inset: Theme.px(18)
    readonly property var kindColors: ({ commission: Theme.bubble, contest: Theme.rose, game: Theme.sky })

    height: Math.ceil(line.implicitHeight) + 2 * inset
    tapModel: row

    RowLayout {
        id: line

        x: Theme.px(20)
        y: card.inset
        width: card.width - 2 * x
        spacing: Theme.px(20)

        Picture {
            Layout.preferredWidth: Theme.px(140)
            Layout.preferredHeight: Theme.px(186)
            model: card.row.ImageInThis
        }
        ColumnLayout {
            spacing: Theme.px(4)

            RowLayout {
                spacing: Theme.gap

                Chip {
                    model: card.row.TypeText
                    square: true
                    color: card.kindColors[card.row.TypeText.tone] ?? Theme.mint
                }
                Label { Layout.fillWidth: true; model: card.row.BiaoTiText; kind: "work" }
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: Theme.px(4)
                visible: card.row.Picks.count > 0
                spacing: Theme.gapSmall

                Repeater {
                    model: card.row.Picks.rows

                    Tags {}
                }
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                model: card.row.MiaoShuText
                kind: "caption"
                wrap: true
            }
            ColumnLayout {
                id: footerSlot

                visible: children.length > 0
                spacing: Theme.px(4)
            }
        }
        Divider { Layout.fillHeight: true; vertical: true }
        ColumnLayout {
            id: side

            property int preferredWidth: Theme.px(288)

            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.minimumWidth: preferredWidth
            Layout.maximumWidth: preferredWidth
            spacing: Theme.px(12)
        }
    }
}
