import QtQuick
import QtQuick.Layouts
import "../../components"
import ".."

ScreenLoader {
    id: screen

    CourseNotebook {
        model: screen.model
        icon: "hourglass"
        cover: Theme.night
        photo: "Animation/YongDianNaoXueXi_3"
        delegate: ShopRow {
            id: cell

            besideName: Chip { model: cell.row.TimeText; icon: "hourglass" }
            actions: [
                PriceTag { Layout.alignment: Qt.AlignHCenter; model: cell.row.MoneyText },
                Button { Layout.fillWidth: true; model: cell.row.TiaoYueButton; kind: "primary" }
            ]
        }
    }
}
