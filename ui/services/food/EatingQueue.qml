import QtQuick
import QtQuick.Layouts
import "../../components"

// The foods that will be eaten unasked, and the satiety at which that starts.
Card {
    id: card

    implicitHeight: Theme.px(316)
    visible: true
    flat: true
    color: Theme.sand

    RowLayout {
        id: heading

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        anchors.leftMargin: Theme.padding
        spacing: Theme.gap

        Icon { name: "queue"; size: 56 }
        Label { Layout.fillWidth: true; model: card.model.DuiLieTitle; kind: "work" }
        Label { model: card.model.BaoShiText; kind: "caption"; horizontalAlignment: Text.AlignRight }
        DropDown { Layout.preferredWidth: Theme.px(200); model: card.model.BaoShiDD }
    }
    Label {
        anchors.centerIn: queue
        visible: queue.count === 0
        model: card.model.MiaoShuText
        kind: "narration"
        size: 30
        color: Theme.inkSoft
    }
    ListView {
        id: queue

        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom }
        anchors { margins: Theme.gap; topMargin: Theme.px(12) }
        model: card.model.DuiLieContent.rows
        orientation: ListView.Horizontal
        spacing: Theme.px(12)
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: RowCard {
            id: cell

            required property var row

            width: Theme.px(140)
            height: queue.height - Theme.drop
            tappable: true
            tapModel: row.ShanChuButton

            Column {
                anchors.centerIn: parent
                spacing: Theme.px(4)

                Icon { anchors.horizontalCenter: parent.horizontalCenter; model: cell.row.FoodImg; size: 96 }
                ShelfLife { anchors.horizontalCenter: parent.horizontalCenter; model: cell.row.BaoZhiQiDayText }
            }
            Icon {
                anchors { right: parent.right; top: parent.top; margins: Theme.px(10) }
                sprite: "Ornament/cross"
                size: 28
            }
        }
    }
    WheelScroller { view: queue; sideways: true }
}
