import QtQuick
import QtQuick.Layouts
import "../../components"
import ".."

RowCard {
    id: cell

    required property var row

    height: Theme.px(208)

    RowLayout {
        anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.padding }
        spacing: Theme.margin

        Postcard { Layout.preferredWidth: Theme.px(232); model: cell.row.Image }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Label { Layout.fillWidth: true; model: cell.row.NameText; kind: "work" }
            RowLayout {
                spacing: Theme.gapSmall

                Chip { model: cell.row.TimeText; icon: "calendar" }
                Chip { model: cell.row.DiscountText; square: true; color: Theme.rose }
            }
        }
        // The gain is written in yellow, which needs a dark ground.
        Rectangle {
            Layout.preferredWidth: Theme.px(292)
            Layout.preferredHeight: Theme.px(152)
            radius: Theme.radiusRow
            color: Theme.pine

            Label {
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.padding
                width: parent.width - x - Theme.gapSmall
                model: cell.row.MiaoShuText
                kind: "label"
                color: Theme.paper
                wrap: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: Theme.px(224)
            spacing: Theme.px(12)

            PriceTag { Layout.alignment: Qt.AlignHCenter; model: cell.row.MoneyText }
            Button { Layout.fillWidth: true; model: cell.row.ChuFaButton; kind: "primary" }
        }
    }
}
