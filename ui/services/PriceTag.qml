import QtQuick
import "../components"

// A price behind a coin.
Row {
    property alias model: amount.model

    spacing: Theme.gapSmall

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "cash"
        size: 44
    }
    Label { id: amount; kind: "cash"; size: 34 }
}
