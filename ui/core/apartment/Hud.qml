import QtQuick
import "../../components"

// All that lies over the room, pinned to the window's edges. A wide window lengthens the cards.
Item {
    id: hud

    property var status
    property var buffs
    property var feed
    property var dock
    // Room for a small widget of the story, under the calendar.
    property alias story: storySlot.data
    readonly property int spare: Math.max(0, Math.min(Theme.px(480), width - Theme.px(1920)))

    anchors.fill: parent

    ReadingsCard {
        id: needs

        x: Theme.px(96)
        y: Theme.px(20)
        width: Theme.px(726) + Math.round(hud.spare * 0.5)
        height: Theme.px(158)
        leftPadding: Theme.px(100)
        model: hud.status
        readings: [
            { name: "XinQing", icon: "mood", color: Theme.mood },
            { name: "TiLi", icon: "stamina", color: Theme.stamina },
            { name: "BaoShi", icon: "satiety", color: Theme.satiety },
            { name: "QingJie", icon: "cleanliness", color: Theme.cleanliness },
            { name: "RuCe", icon: "toilet", color: Theme.toilet },
            { name: "JianKang", icon: "health", color: Theme.health }
        ]
    }
    Card {
        x: Theme.px(18)
        anchors.verticalCenter: needs.verticalCenter
        width: Theme.px(172)
        height: width
        radius: width / 2

        InputShield {}
        Icon { anchors.centerIn: parent; model: hud.buffs.TouXiang; size: 164 }
    }
    ReadingsCard {
        x: Math.round((needs.x + needs.width + calendar.x - width) / 2)
        y: needs.y
        width: Theme.px(432) + Math.round(hud.spare * 0.2)
        height: needs.height
        model: hud.status
        readings: [
            { name: "RenQi", icon: "popularity" },
            { name: "ChuangYi", icon: "creativity" },
            { name: "BianCheng", icon: "programming" },
            { name: "MeiShu", icon: "art" },
            { name: "XieZuo", icon: "writing" },
            { name: "YinYue", icon: "music" }
        ]
    }
    CalendarCard {
        id: calendar

        x: hud.width - width - Theme.margin
        y: needs.y
        width: Theme.px(610) + Math.round(hud.spare * 0.3)
        height: needs.height
        model: hud.status
    }
    Item {
        id: storySlot

        anchors { right: calendar.right; top: calendar.bottom; topMargin: Theme.margin }
        width: childrenRect.width
        height: childrenRect.height
    }
    Feed {
        id: lines

        anchors { left: parent.left; leftMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.px(20) }
        width: Theme.px(536) + Math.round(hud.spare / 2)
        height: Theme.px(168)
        model: hud.feed
    }
    Dock {
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: lines.bottom }
        width: Theme.px(1316) + Math.round(hud.spare / 2)
        model: hud.dock
    }
    BuffBar {
        x: Theme.px(14)
        y: Theme.px(200)
        width: storySlot.x - x
        model: hud.buffs
    }
}
