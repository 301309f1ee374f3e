import QtQuick
import QtQuick.Layouts
import "../../components"

// The selected food, or an empty plate and a hint.
Card {
    id: card

    readonly property bool empty: model.HintText.shown

    visible: true
    flat: true

    ColumnLayout {
        anchors { fill: parent; margins: Theme.px(20); topMargin: Theme.gap; bottomMargin: 0 }
        spacing: Theme.px(10)

        Item { Layout.fillHeight: true; visible: card.empty }
        RowLayout {
            Layout.fillHeight: false
            Layout.fillWidth: !card.empty
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Icon { model: card.model.FoodTuBiaoZuoImg; size: 144 }
            ColumnLayout {
                visible: !card.empty
                spacing: Theme.gapSmall

                Label { Layout.fillWidth: true; model: card.model.FoodNameZuoText; kind: "heading" }
                Label { Layout.fillWidth: true; model: card.model.BaoZhiQiText; kind: "caption"; wrap: true }
            }
        }
        Label {
            Layout.fillWidth: true
            model: card.empty ? card.model.HintText : card.model.MiaoShuZuoText
            kind: "narration"
            size: 30
            wrap: true
            centered: card.empty
            color: card.empty ? Theme.inkSoft : Theme.ink
        }
        Divider { Layout.fillWidth: true; visible: !card.empty }
        Label {
            Layout.fillWidth: true
            model: card.model.GongNengZuoText
            // Word joiners keep each effect on one line.
            text: model.richText.replace(/([\u4e00-\u9fff])/g, "$1\u2060")
            wrap: true
        }
        Item { Layout.fillHeight: true }
    }
}
