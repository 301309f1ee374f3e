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
        delegate: CourseCard {
            id: cell

            actions: [
                PriceTag {
                    Layout.alignment: Qt.AlignHCenter
                    visible: cell.row.WeiGouMaiGO.shown
                    model: cell.row.WeiGouMaiGO.JiaGeText
                },
                RowLayout {
                    Layout.preferredHeight: Theme.px(50)
                    visible: !cell.row.WeiGouMaiGO.shown
                    spacing: Theme.gapSmall

                    Bar { Layout.fillWidth: true; model: cell.row.JinDuTiao; eased: false }
                    Label { model: cell.row.JinDuNumText; kind: "number"; size: 26 }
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
