import QtQuick
import "../components"

// The six modes, on two pages that slide sideways.
Notebook {
    id: book

    property real turned: model.HuanYeToggle2.checked ? 1 : 0

    component Page: Row {
        id: cards

        property var modes

        spacing: Theme.margin

        Repeater {
            model: cards.modes.rows

            ModeCard {
                required property var row

                width: Math.floor((cards.width - 2 * cards.spacing) / 3)
                height: cards.height - Theme.drop
                model: row
            }
        }
    }

    icon: "calendar"
    tabs: [
        Tab { model: book.model.HuanYeToggle1 },
        Tab { model: book.model.HuanYeToggle2 }
    ]
    header: Button { anchors.right: parent.right; model: book.model.SheZhiButton; icon: "settings" }

    Behavior on turned { NumberAnimation { duration: Theme.pageTime; easing.type: Easing.OutCubic } }

    Item {
        id: frame

        anchors { fill: parent; rightMargin: Theme.gap }
        clip: true

        Page {
            id: first

            x: -Math.round(book.turned * (width + spacing))
            width: frame.width
            height: frame.height
            visible: book.turned < 1
            modes: book.model.FirstPage
        }
        Page {
            x: first.x + width + spacing
            width: frame.width
            height: frame.height
            visible: book.turned > 0
            modes: book.model.SecondPage
        }
    }
}
