import QtQuick
import QtQuick.Layouts
import "../components"

ScreenLoader {
    id: screen

    component Entry: IconLine {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 1
    }

    Notebook {
        model: screen.model
        icon: "statistics"

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap; leftMargin: 0 }
            spacing: Theme.gap

            RowLayout {
                Layout.fillHeight: false
                Layout.preferredHeight: Theme.px(176)
                spacing: Theme.margin

                Entry { model: screen.model.ZongShouRuText; sprite: "Icon/cash"; iconSize: 120; textSize: 48; color: Theme.mint }
                Entry { model: screen.model.ZongZhiChuText; sprite: "Icon/rent"; iconSize: 120; textSize: 48; color: Theme.bubble }
            }
            Label { Layout.leftMargin: Theme.padding; model: screen.model.ZongShouRuShuoMingText; kind: "caption" }
            Divider { Layout.fillWidth: true; Layout.bottomMargin: Theme.gapSmall }
            GridLayout {
                columns: 2
                columnSpacing: Theme.margin
                rowSpacing: Theme.gap

                Entry { model: screen.model.ZhengCanCiShuText; sprite: "Icon/meal" }
                Entry { model: screen.model.KeLeCiShuText; sprite: "Icon/cola" }
                Entry { model: screen.model.WanYouXiZongShiJianText; sprite: "Icon/gamepad" }
                Entry { model: screen.model.YunDongZongShiJianText; sprite: "Icon/dumbbell" }
                Entry { model: screen.model.WaiChuLvXingZongShiJianText; sprite: "Icon/travel" }
                Entry { model: screen.model.XiangFuMuYaoQianCiShuText; sprite: "Icon/chat" }
            }
        }
    }
}
