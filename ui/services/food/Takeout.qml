import QtQuick
import QtQuick.Layouts
import ".."
import "../../components"

ScreenLoader {
    id: screen

    property var status

    FoodNotebook {
        model: screen.model
        status: screen.status
        icon: "takeout"
        priced: true
        columns: 4
        cellHeight: Theme.px(248)
        buttons: [
            PriceTag { Layout.margins: Theme.gap; model: screen.model.ShouJiaZuoText },
            Button { Layout.fillWidth: true; model: screen.model.GouMaiButton; kind: "primary" }
        ]
    }
}
