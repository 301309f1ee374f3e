import QtQuick
import QtQuick.Layouts
import "../../components"

// The careers, the doings of the month, and the game's own screens.
Item {
    id: dock

    property var model

    component Rule: Divider {
        Layout.preferredHeight: Theme.px(60)
        Layout.topMargin: Theme.px(34)
        Layout.leftMargin: Theme.gapSmall
        Layout.rightMargin: Theme.gapSmall
        vertical: true
    }

    implicitHeight: Theme.px(132)

    InputShield {}
    Card { anchors { fill: parent; topMargin: Theme.px(34) } }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.px(9); rightMargin: Theme.px(12) }
        spacing: 0

        DockButton { model: dock.model.XieZuoButton; icon: "writing"; kind: "primary" }
        DockButton { model: dock.model.HuiHuaButton; icon: "art"; kind: "primary" }
        DockButton { model: dock.model.YinYueButton; icon: "music"; kind: "primary" }
        DockButton { model: dock.model.BianChengButton; icon: "programming"; kind: "primary" }
        Rule {}
        DockButton { model: dock.model.HuoDongButton; icon: "trophy" }
        DockButton {
            model: dock.model.XinXiButton
            icon: "chat"

            Dot { x: Math.round(parent.width / 2) + Theme.gap; model: dock.model.ShiJianButtonNew }
        }
        DockButton { model: dock.model.ShiKongTiaoYueButton; icon: "hourglass" }
        DockButton { model: dock.model.JiangLiButton; icon: "gift" }
        Rule {}
        DockButton { model: dock.model.TongJiButton; icon: "statistics" }
        DockButton { model: dock.model.ShuoMingButton; icon: "help" }
        DockButton { model: dock.model.SaveButton; icon: "save" }
        DockButton { model: dock.model.SheZhiButton; icon: "settings" }
    }
}
