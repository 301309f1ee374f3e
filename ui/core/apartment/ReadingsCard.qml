import QtQuick
import "../../components"

// Six readings of the status display in two columns.
Card {
    id: card

    // One { name, icon } for each reading; with a color it has a bar.
    property var readings: []
    property int leftPadding: Theme.px(14)

    InputShield {}
    Grid {
        id: grid

        readonly property int columnWidth: (card.width - x - Theme.gap - columnSpacing) / 2

        x: card.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        rows: 3
        flow: Grid.TopToBottom
        columnSpacing: Theme.px(22)

        Repeater {
            model: card.readings

            Reading {
                required property var modelData

                width: grid.columnWidth
                icon: modelData.icon
                label: card.model[modelData.name + "Label"]
                number: card.model[modelData.name + "NumText"]
                bar: card.model[modelData.name + "Tiao"]
                barColor: modelData.color ?? Theme.honey
            }
        }
    }
    Divider {
        anchors.centerIn: grid
        height: Theme.px(120)
        vertical: true
    }
}
