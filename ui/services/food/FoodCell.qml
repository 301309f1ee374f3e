import QtQuick
import "../../components"

// One food on a page: its picture, its name and its shelf life, and on the menu its price.
RowCard {
    id: cell

    required property var row
    property bool priced: false

    tappable: true
    tapModel: row.SelectButton
    selected: row.XuanZhongImg.shown

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.px(2)

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            model: cell.row.FoodImg
            size: cell.priced ? 120 : 104
        }
        Label {
            width: cell.width - Theme.gap
            text: cell.row.SelectButton.text
            size: cell.priced ? 30 : 28
            bold: true
            centered: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Theme.px(4)
            spacing: Theme.gapSmall

            Chip { visible: cell.priced; model: cell.row.DanJiaText; icon: "cash"; marked: true }
            ShelfLife { model: cell.row.BaoZhiQiDayText }
        }
    }
    Icon {
        anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
        model: cell.row.DuiLieImg
        name: "queue"
        size: 44
    }
}
