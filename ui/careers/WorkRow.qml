import QtQuick
import QtQuick.Layouts
import "../components"

WorkCard {
    id: card

    footer: [
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            model: card.row.GongZuoTips
            kind: "label"
            color: Theme.highlight
            wrap: true
        },
        RowLayout {
            spacing: Theme.gapSmall

            Bar { Layout.fillWidth: true; model: card.row.JinDuTiao; eased: false }
            Label { Layout.preferredWidth: Theme.px(108); model: card.row.JinDuText; kind: "number" }
        }
    ]

    Button {
        Layout.fillWidth: true
        model: card.row.GongZuoButton
        kind: "primary"
        detail: card.row.DanCiWorkTimeText.text
    }
    Button { Layout.fillWidth: true; model: card.row.FaBuButton; kind: "primary" }
    RowLayout {
        visible: card.row.WanJieButton.shown || card.row.QuXiaoButton.shown
        layoutDirection: Qt.RightToLeft
        spacing: Theme.px(12)

        Button { model: card.row.QuXiaoButton; icon: "bin" }
        Button { Layout.fillWidth: true; model: card.row.WanJieButton }
        Item { Layout.fillWidth: true; visible: !card.row.WanJieButton.shown }
    }
    // A part of a game that waits for its design, is outsourced or is done has nothing to press.
    Icon {
        Layout.alignment: Qt.AlignHCenter
        visible: !card.row.GongZuoButton.shown && !card.row.QuXiaoButton.shown
        name: card.row.JinDuTiao.value >= 1 ? "check" : "hourglass"
        size: 88
    }
}
