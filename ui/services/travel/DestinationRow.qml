import QtQuick
import QtQuick.Layouts
import ".."
import "../../components"

ShopRow {
    id: cell

    pictureWidth: Theme.px(232)
    // The gain comes in yellow.
    darkDescription: true
    besideName: [
        Chip { model: cell.row.TimeText; icon: "calendar" },
        Chip { model: cell.row.DiscountText; square: true; color: Theme.rose }
    ]
    actions: [
        PriceTag { Layout.alignment: Qt.AlignHCenter; model: cell.row.MoneyText },
        Button { Layout.fillWidth: true; model: cell.row.ChuFaButton; kind: "primary" }
    ]
}
