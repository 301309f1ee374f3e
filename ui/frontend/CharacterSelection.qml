import QtQuick
import QtQuick.Layouts
import "../components"

Notebook {
    id: book

    icon: "person"
    sidebarWidth: Theme.px(700)
    header: Button { anchors.right: parent.right; model: book.model.SheZhiButton; icon: "settings" }
    sidebar: [
        Card {
            anchors.centerIn: parent
            width: Theme.px(412)
            height: Theme.px(740)
            radius: Theme.px(12)
            color: Theme.white
            shadowColor: Theme.shade

            Rectangle {
                anchors { fill: parent; margins: Theme.px(18) }
                color: Theme.wall
                border { width: Theme.hairline; color: Theme.ink }

                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.hairline }
                    height: Theme.px(130)
                    color: Theme.wood
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.px(40)
                    width: Theme.px(344)
                    height: width
                    radius: width / 2
                    color: Theme.gloss
                }
                Picture {
                    anchors { fill: parent; margins: Theme.margin; topMargin: Theme.px(40) }
                    model: book.model.Figure
                }
            }
            Tape {}
        },
        Button {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            model: book.model.ZuoSanJiao
            icon: "arrow-left"
        },
        Button {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            model: book.model.YouSanJiao
            icon: "arrow-right"
        }
    ]

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap; leftMargin: 0 }
        spacing: Theme.margin

        RowLayout {
            spacing: Theme.gap

            Label { model: book.model.NameText; kind: "title"; size: 80 }
            Icon { model: book.model.XingBieImg; size: 64 }
            Item { Layout.fillWidth: true }
            Label { model: book.model.AgeCaption; kind: "section"; color: Theme.inkSoft }
            Chip { model: book.model.AgeText; marked: true; textSize: 36 }
        }
        Divider { Layout.fillWidth: true }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: book.model.GuShiMiaoShuText
            kind: "narration"
            size: 36
            wrap: true
            lineHeight: 1.45
        }
        Card {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchSize
            model: book.model.ChuShiMiaoShuText
            flat: true
            color: Theme.sand

            Label {
                anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                model: book.model.ChuShiMiaoShuText
                kind: "button"
                centered: true
            }
        }
        Button {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(120)
            model: book.model.KaiShiYouXiButton
            kind: "primary"
            icon: "key"
            textSize: 44
        }
    }
}
