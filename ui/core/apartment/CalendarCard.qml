import QtQuick
import "../../components"

// The date and the clock over the bills and the cash.
Card {
    id: card

    InputShield {}
    Rectangle {
        id: band

        x: Theme.outline
        y: Theme.outline
        width: card.width - 2 * x
        height: Theme.px(60)
        radius: card.radius - Theme.outline
        color: Theme.pine

        Rectangle {
            anchors { fill: parent; topMargin: band.radius }
            color: band.color
        }
        Rectangle {
            id: season

            x: Theme.px(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.px(48)
            height: width
            radius: width / 2
            color: Theme.paper

            Icon { anchors.centerIn: parent; model: card.model.JiJieTuBiaoImg; size: 42 }
        }
        Label {
            anchors { left: season.right; leftMargin: Theme.px(12); right: clock.left }
            height: parent.height
            model: card.model.NianYueRiText
            kind: "narration"
            size: 30
            color: Theme.paper
        }
        Label {
            id: clock

            anchors { right: parent.right; rightMargin: Theme.px(18) }
            width: Theme.px(132)
            height: parent.height - Theme.line
            model: card.model.ShiFenText
            textFormat: Text.PlainText
            kind: "clock"
            fontSizeMode: Text.FixedSize
            horizontalAlignment: Text.AlignRight
            color: model.tone === "good" ? Theme.clockRunning : Theme.white
        }
    }
    Grid {
        id: bills

        anchors { left: parent.left; leftMargin: Theme.px(12); verticalCenter: purse.verticalCenter }
        rows: 2
        flow: Grid.TopToBottom
        columnSpacing: Theme.px(12)

        Repeater {
            model: [
                { name: "DianFei", icon: "electricity" }, { name: "ShuiFei", icon: "water" },
                { name: "WangFei", icon: "broadband" }, { name: "FangZu", icon: "rent" }
            ]

            Reading {
                required property var modelData

                width: Math.floor((purse.x - bills.x) / 2) - bills.columnSpacing
                height: Theme.px(42)
                icon: modelData.icon
                iconSize: 32
                soft: true
                label: card.model[modelData.name + "Label"]
                number: card.model[modelData.name + "Text"]
            }
        }
    }
    Rectangle {
        id: purse

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.px(12) }
        width: Math.round(card.width * 0.32)
        height: Theme.px(76)
        radius: Theme.px(20)
        color: Theme.note

        Icon { id: coin; x: Theme.px(10); y: Theme.px(4); name: "cash"; size: 32 }
        Label {
            anchors { left: coin.right; leftMargin: Theme.px(6); verticalCenter: coin.verticalCenter }
            model: card.model.XianJinLabel
            kind: "caption"
        }
        Label {
            anchors { fill: parent; topMargin: Theme.px(30); leftMargin: Theme.gapSmall; rightMargin: Theme.px(12) }
            model: card.model.XianJinText
            kind: "cash"
            horizontalAlignment: Text.AlignRight
        }
    }
}
