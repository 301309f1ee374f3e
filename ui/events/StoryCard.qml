import QtQuick
import QtQuick.Layouts
import "../components"

// The character's story at a glance: the surgery, her stress, or a note on what sets the character apart.
Card {
    id: card

    property var widgets
    readonly property var surgery: widgets.ShouShuXiangGuanGO
    readonly property var stress: widgets.YaLiTiaoAllGO
    readonly property var note: widgets.FaBingShuoMingGO

    visible: surgery.shown || stress.shown || note.shown
    implicitWidth: Math.ceil(content.implicitWidth) + 2 * content.x
    implicitHeight: Theme.px(100)

    InputShield {}
    RowLayout {
        id: content

        x: Theme.px(20)
        height: card.height
        spacing: Theme.gap

        Icon {
            sprite: card.surgery.shown ? "Icon/visit" : card.stress.shown ? "Icon/stress" : card.note.sprite
            size: 64
        }
        GridLayout {
            visible: card.surgery.shown
            columns: 2
            rowSpacing: 0
            columnSpacing: Theme.gap

            Label { model: card.surgery.ShouShuChengGongLvText; kind: "label"; bold: true }
            Bar { Layout.fillWidth: true; implicitWidth: Theme.px(160); model: card.surgery.ChengGongLvTiao; fill: Theme.health }
            Label { Layout.columnSpan: 2; model: card.surgery.ShouShuRiQiText; kind: "caption" }
        }
        GridLayout {
            visible: card.stress.shown
            columns: 2
            rowSpacing: 0
            columnSpacing: Theme.gap

            Label { model: card.stress.YaLiZhiText; kind: "label"; bold: true }
            Bar { Layout.fillWidth: true; implicitWidth: Theme.px(160); model: card.stress.YaLiTiaoImg; fill: Theme.toilet }
            Label { Layout.columnSpan: 2; model: card.stress.JieShuYouXiShuoMingText; kind: "caption" }
        }
        Chip {
            implicitHeight: Theme.px(56)
            visible: card.stress.shown
            text: card.stress.YaLiBianHuaButton.text
            marked: true

            TouchArea { model: card.stress.YaLiBianHuaButton }
        }
        Label {
            Layout.maximumWidth: Theme.px(card.note.FaBingShuoMingText.text.includes("\n") ? 900 : 600)
            visible: card.note.shown
            model: card.note.FaBingShuoMingText
            kind: "label"
            wrap: true
        }
    }
}
