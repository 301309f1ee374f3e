import QtQuick
import QtQuick.Layouts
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
            Chip { model: screen.model.ShouJiaZuoText; icon: "cash"; textSize: 40; marked: true },
            Button { Layout.fillWidth: true; model: screen.model.GouMaiButton; kind: "primary" }
        ]
    }
}
