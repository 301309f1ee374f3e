import QtQuick
import "../components"

ScreenLoader {
    id: screen

    // The story's gauges, repeated on the cover so that a reply's effect can be seen at once.
    property var widgets

    Notebook {
        model: screen.model
        cover: Theme.coverMessages
        icon: "chat"
        header: Item {
            anchors.fill: parent

            Label {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: Theme.px(-40)
                model: screen.model.SelectedName
                kind: "heading"
                color: Theme.paper
            }
            CoverGauge {
                visible: screen.widgets.ShouShuXiangGuanGO.shown
                text: screen.widgets.ShouShuXiangGuanGO.ShouShuChengGongLvText.text
                value: screen.widgets.ShouShuXiangGuanGO.ChengGongLvTiao.value
                fill: Theme.health
            }
            CoverGauge {
                visible: screen.widgets.YaLiTiaoAllGO.shown
                text: screen.widgets.YaLiTiaoAllGO.YaLiZhiText.text
                value: screen.widgets.YaLiTiaoAllGO.YaLiTiaoImg.value
                fill: Theme.toilet
            }
        }
        sidebar: Column {
            anchors { fill: parent; margins: -Theme.gapSmall; rightMargin: 0 }
            spacing: Theme.px(10)

            Heading { model: screen.model.TeShuShiJianText }
            Repeater {
                model: screen.model.TeShuShiJian.rows
                delegate: ContactRow {}
            }
            Heading { model: screen.model.LianXiRenText }
            Repeater {
                model: screen.model.LianXiRenContent.rows
                delegate: ContactRow {}
            }
        }

        Repeater {
            model: screen.model.XiaoXiZuHe.rows

            Loader {
                id: slot

                required property var row

                anchors.fill: parent
                active: row.shown
                sourceComponent: ChatThread {
                    thread: slot.row
                    emptyText: screen.model.EmptyText
                    replyText: screen.model.XuanXiangText
                }
            }
        }
    }

    component Heading: Label {
        x: Theme.px(12)
        height: Theme.px(42)
        kind: "section"
        size: 30
        color: Theme.inkSoft
    }

    component CoverGauge: Column {
        property alias text: caption.text
        property alias value: bar.value
        property alias fill: bar.fill

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: Theme.px(300)
        spacing: Theme.px(4)

        Label { id: caption; width: parent.width; kind: "number"; color: Theme.paper }
        Bar { id: bar; width: parent.width }
    }
}
