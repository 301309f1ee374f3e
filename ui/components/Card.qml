import QtQuick

// A sheet of paper: raised with an ink outline and a shadow, or `flat` with a pale edge.
Item {
    id: card

    property var model
    property bool flat: false
    property color color: Theme.paper
    property color edgeColor: flat ? Theme.edge : Theme.ink
    property color shadowColor: flat ? "transparent" : Theme.shadow
    property int radius: flat ? Theme.radiusRow : Theme.radiusCard

    visible: model?.shown ?? true

    Rectangle {
        y: Theme.px(card.flat ? 5 : 7)
        width: card.width
        height: card.height
        visible: card.shadowColor.a > 0
        radius: card.radius
        color: card.shadowColor
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.color
        border { width: card.flat ? Theme.line : Theme.outline; color: card.edgeColor }
    }
}
