import QtQuick
import QtQuick.Layouts
import "../components"

WorkCard {
    id: card

    sideWidth: Theme.px(224)
    footer: Label {
        Layout.fillWidth: true
        text: card.row.ChuBanDayText.text.replace("\n", " ")
        kind: "label"
        color: card.row.ChuBanButton.shown ? Theme.highlight : Theme.good
    }

    Button { Layout.fillWidth: true; model: card.row.ChuBanButton; kind: "primary" }
    Button { Layout.fillWidth: true; model: card.row.YinShuaButton; kind: "primary" }
    Button { Layout.fillWidth: true; model: card.row.XiaoHuiButton }
}
