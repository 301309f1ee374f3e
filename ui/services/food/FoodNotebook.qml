import QtQuick
import QtQuick.Layouts
import "../../components"
import "../../core/apartment"

// The notebook of both food screens: details and buttons in the sidebar, three pages, and whatever goes beneath them.
Notebook {
    id: book

    // The status display, which the notebook hides: its satiety is shown again here.
    property var status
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
        spacing: Theme.px(12)

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gapSmall

            Balance { Layout.fillWidth: true; model: book.model.XianJinZuoText }
            Balance { model: book.model.RongLiangText; icon: "fridge" }
        }
        Reading {
            Layout.fillWidth: true
            icon: "satiety"
            iconSize: 48
            label: book.status.BaoShiLabel
            number: book.status.BaoShiNumText
            bar: book.status.BaoShiTiao
            barColor: Theme.satiety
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

    RowGrid {
        anchors { fill: parent; bottomMargin: footerSlot.height }
        model: [book.model.ZhuShiContent, book.model.YinLiaoContent, book.model.LingShiContent].find(page => page.shown)
        columns: book.columns
        itemHeight: book.cellHeight
        spacing: Theme.px(12)
        empty: EmptyState { icon: book.icon; model: book.model.EmptyText }
        delegate: FoodCell { priced: book.priced }
    }
    Item {
        id: footerSlot

        anchors { left: parent.left; right: parent.right; rightMargin: Theme.gap; bottom: parent.bottom }
        height: childrenRect.height
    }
}
