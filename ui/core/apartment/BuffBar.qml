import QtQuick
import "../../components"

// The buffs in a row or two, with the tooltip of the one pointed at beneath them.
Item {
    id: bar

    property var model
    property int tipX
    readonly property var tip: model.BuffTipsGO

    Flow {
        id: cells

        width: bar.width

        Repeater {
            model: bar.model.BuffContent.rows

            Item {
                id: cell

                required property var row

                width: Theme.touchSize
                height: Theme.touchSize

                Icon { anchors.centerIn: parent; sprite: cell.row.ImageInThis.sprite; size: 84 }
                InputShield {}
                TouchArea {
                    model: cell.row.ImageInThis
                    onContainsMouseChanged: if (containsMouse) bar.tipX = cell.x
                }
            }
        }
    }
    Card {
        x: bar.tipX + Theme.px(10)
        y: cells.height + Theme.px(6)
        width: Theme.px(520)
        height: lines.height + 2 * Theme.padding
        model: bar.tip

        Column {
            id: lines

            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * x
            spacing: Theme.gapSmall

            Label {
                width: parent.width
                model: bar.tip.NameText
                kind: "work"

                Chip {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    model: bar.tip.TimeText
                    icon: "clock"
                }
            }
            Label { width: parent.width; model: bar.tip.DesText; wrap: true }
            Divider { width: parent.width; visible: effects.visible }
            Label {
                id: effects

                width: parent.width
                visible: text !== ""
                model: bar.tip.XiaoGuoText
                kind: "caption"
                wrap: true
            }
        }
    }
}
