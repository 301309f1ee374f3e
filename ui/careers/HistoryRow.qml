import QtQuick
import QtQuick.Layouts
import "../components"

WorkCard {
    id: card

    sideWidth: Theme.px(264)

    Label { Layout.fillWidth: true; model: card.row.MiaoShu2Text; bold: true; wrap: true }
    Label { Layout.fillWidth: true; model: card.row.MiaoShu3Text; kind: "caption"; wrap: true }
}
