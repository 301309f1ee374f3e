import QtQuick
import QtQuick.Layouts
import "../components"

Item {
    id: menu

    property var model
    property var newAchievement

    anchors.fill: parent

    TitlePage {
        title: menu.model.Title.text

        ColumnLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.px(600)
            spacing: Theme.margin

            Label {
                Layout.fillWidth: true
                model: menu.model.ShuoMingText
                kind: "narration"
                size: 34
                wrap: true
                centered: true
                color: Theme.paper
            }
            Button {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.px(136)
                model: menu.model.StartButton
                kind: "primary"
                icon: "key"
                textSize: 48
            }
            RowLayout {
                spacing: Theme.margin

                Tile {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    model: menu.model.ChengJiuButton
                    icon: "trophy"
                    textSize: 30

                    Dot { model: menu.newAchievement }
                }
                Tile { Layout.fillWidth: true; Layout.preferredWidth: 1; model: menu.model.SheZhiButton; icon: "settings"; textSize: 30 }
                Tile { Layout.fillWidth: true; Layout.preferredWidth: 1; model: menu.model.TuiChuButton; icon: "quit"; textSize: 30 }
            }
        }
        Card {
            anchors { fill: links; topMargin: Theme.px(44); leftMargin: -Theme.gap; rightMargin: -Theme.gap }
        }
        Row {
            id: links

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

            Tile { model: menu.model.ZhiZuoRenYuanButton; kind: "flat"; icon: "person" }
            Tile { model: menu.model.GanXieButton; kind: "flat"; icon: "heart" }
            Tile { model: menu.model.ShiLingTiShiButton; kind: "flat"; icon: "health" }
            Tile { model: menu.model.YinSiButton; kind: "flat"; icon: "shield" }
            Tile { model: menu.model.YuYanButton; kind: "flat"; icon: "globe" }
        }
    }
    Label {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        model: menu.model.BanBenHaoText
        kind: "label"
        color: Theme.sand
    }
}
