import QtQuick
import QtQuick.Layouts
import "../../components"

// The notebook of both food screens: details and buttons in the sidebar, three pages, and whatever goes beneath them.
Notebook {
    id: book

    property bool priced: false
    property int columns
    property int cellHeight
    property alias buttons: buttonGrid.data
    property alias footer: footerSlot.data

    sidebarWidth: Theme.px(540)
    tabs: [
        Tab { model: book.model.ZhuShiToggle },
        Tab { model: book.model.YinLiaoToggle },
        Tab { model: book.model.LingShiToggle }
    ]
    sidebar: ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gapSmall

            Icon { name: "cash" }
            Label { Layout.fillWidth: true; model: book.model.XianJinZuoText; kind: "cash" }
            Icon { name: "fridge" }
            Label { model: book.model.RongLiangText; kind: "cash" }
        }
        FoodDetails { Layout.fillWidth: true; Layout.fillHeight: true; model: book.model }
        GridLayout {
            id: buttonGrid

            Layout.fillHeight: false
            columns: 2
            rowSpacing: Theme.px(12)
            columnSpacing: Theme.px(12)
        }
    }

    Item {
        anchors { fill: parent; bottomMargin: footerSlot.height }

        Repeater {
            model: ["ZhuShiContent", "YinLiaoContent", "LingShiContent"]

            FoodPage {
                required property string modelData

                model: book.model[modelData]
                columns: book.columns
                itemHeight: book.cellHeight
                priced: book.priced
                emptyText: book.model.EmptyText
                emptyIcon: book.icon
            }
        }
    }
    Item {
        id: footerSlot

        anchors { left: parent.left; right: parent.right; rightMargin: Theme.gap; bottom: parent.bottom }
        height: childrenRect.height
    }
}
