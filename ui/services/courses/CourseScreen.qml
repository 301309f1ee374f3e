import QtQuick
import QtQuick.Layouts
import "../../components"
import ".."

ScreenLoader {
    id: screen

    CourseNotebook {
        model: screen.model
        icon: "course"
        photo: "Animation/YongDianNaoXueXi_1"
        delegate: ShopRow {
            id: cell

            besideName: [
                Item { Layout.fillWidth: true },
                Bar { Layout.preferredWidth: Theme.px(150); model: cell.row.JinDuTiao; eased: false },
                Label { Layout.preferredWidth: Theme.px(100); model: cell.row.JinDuNumText; kind: "number"; size: 26 }
            ]
            actions: [
                PriceTag {
                    Layout.alignment: Qt.AlignHCenter
                    visible: cell.row.WeiGouMaiGO.shown
                    model: cell.row.WeiGouMaiGO.JiaGeText
                },
                Button {
                    Layout.fillWidth: true
                    visible: cell.row.WeiGouMaiGO.shown
                    model: cell.row.WeiGouMaiGO.GouMaiButton
                },
                Button {
                    Layout.fillWidth: true
                    visible: cell.row.YiGouMaiGO.shown
                    model: cell.row.YiGouMaiGO.XueXiButton
                    kind: "primary"
                    detail: cell.row.YiGouMaiGO.DanCiXueXiTimeHour.text
                },
                Chip {
                    Layout.alignment: Qt.AlignHCenter
                    model: cell.row.JieKeGO
                    icon: "check"
                    square: true
                    textSize: 32
                }
            ]
        }
    }
}
