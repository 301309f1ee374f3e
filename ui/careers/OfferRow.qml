import QtQuick
import QtQuick.Layouts
import "../components"

WorkCard {
    id: card

    sideWidth: Theme.px(208)

    Button { Layout.fillWidth: true; model: card.row.JieGaoButton; kind: "primary" }
}
