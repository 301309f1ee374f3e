import QtQuick
import "../components"

// A price behind a coin.
Row {
    property alias model: amount.model

    visible: model.shown && model.text !== ""
    spacing: Theme.gapSmall

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "cash"
        size: 44
    }
    Label { id: amount; kind: "cash"; size: 34 }
}
