import QtQuick
import QtQuick.Layouts
import "../../components"

ScreenLoader {
    id: screen

    property var status

    FoodNotebook {
        model: screen.model
        status: screen.status
        icon: "fridge"
        columns: 6
        cellHeight: Theme.px(224)
        buttons: [
            Button { Layout.columnSpan: 2; Layout.fillWidth: true; model: screen.model.DuiLieButton; icon: "queue" },
            Button { model: screen.model.DiuQiButton; icon: "bin" },
            Button { Layout.fillWidth: true; model: screen.model.ShiYongButton; kind: "primary"; icon: "meal" }
        ]
        footer: EatingQueue { width: parent.width; model: screen.model }
    }
}
