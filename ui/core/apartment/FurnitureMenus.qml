import QtQuick

// The six menus. They lie over the room and the display, and under every other screen.
Item {
    id: menus

    property var model
    readonly property var names: ["Chuang", "MaTong", "LinYu", "DianNao", "WaiChu", "DiTan"]
    readonly property bool anyOpen: names.some(name => model[name + "XuanFuUI"].shown)

    anchors.fill: parent

    // A press anywhere beside the open menu closes it, and goes on to whatever lies there.
    MouseArea {
        anchors.fill: parent
        visible: menus.anyOpen
        onPressed: mouse => {
            mouse.accepted = false
            menus.model.TouMingDi.tap()
        }
    }
    FurnitureMenu {
        model: menus.model.ChuangXuanFuUI
        tiles: [
            { button: "ShuiJiao1Button", sprite: "Icon/alarm" },
            { button: "ShuiJiao8Button", sprite: "Icon/moon" },
            { button: "ShuiJiaoZhiTiLiManButton", sprite: "Icon/battery", kind: "primary" }
        ]
    }
    FurnitureMenu {
        model: menus.model.MaTongXuanFuUI
        tiles: [{ button: "ShangCeSuoButton", sprite: "Icon/toilet", kind: "primary" }]
    }
    FurnitureMenu {
        model: menus.model.LinYuXuanFuUI
        tiles: [{ button: "XiZaoButton", sprite: "Icon/shower", kind: "primary" }]
    }
    FurnitureMenu {
        model: menus.model.DianNaoXuanFuUI
        tiles: [
            { button: "XiangQinButton", sprite: "Icon/heart" },
            { button: "CaiPiaoButton", sprite: "Icon/lottery" },
            { button: "WanYouXiButton", sprite: "Icon/gamepad" },
            { button: "WangKeButton", sprite: "Icon/course" },
            { button: "WaiMaiButton", sprite: "Icon/takeout", kind: "primary" }
        ]
    }
    FurnitureMenu {
        model: menus.model.WaiChuXuanFuUI
        tiles: [
            { button: "KanWangMaMaButton", sprite: "Icon/visit" },
            { button: "Nan1YueHuiButton", sprite: "RenWu/2003" },
            { button: "Nan2YueHuiButton", sprite: "RenWu/2004" },
            { button: "QuYiYuanButton", sprite: "Icon/hospital" },
            { button: "LvYouButton", sprite: "Icon/travel" }
        ]
    }
    FurnitureMenu {
        model: menus.model.DiTanXuanFuUI
        tiles: [
            { button: "YunDong1Button", sprite: "Icon/exercise" },
            { button: "YunDong2Button", sprite: "Icon/dumbbell" }
        ]
    }
}
