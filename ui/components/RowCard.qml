import QtQuick

// A white row of a list, as wide as its list. With `tappable` the whole row taps its element.
Card {
    id: card

    property bool selected: model?.checked ?? false
    property bool tappable: false
    // The element a tap goes to, if not the row's own.
    property var tapModel: model
    property alias tapPoint: touch.tapPoint

    signal tapped

    implicitWidth: ListView.view?.width ?? GridView.view?.itemWidth ?? Theme.px(400)
    implicitHeight: GridView.view?.itemHeight ?? Theme.px(144)
    flat: true
    color: selected ? Theme.selected : touch.down ? Theme.sand : Theme.white
    edgeColor: selected ? Theme.ink : Theme.edge
    shadowColor: selected ? Theme.honeyLip : Theme.edge

    TouchArea {
        id: touch

        visible: card.tappable || (card.tapModel?.hasTip ?? false)
        model: card.tapModel
        pointerInside: containsMouse || listener.containsMouse
        onTapped: card.tapped()
    }
    // A text takes the pointer's hover for itself, so a row's tooltip listens above the row's content. It lets
    // presses through, to the controls and to the finger that rests for the tooltip.
    MouseArea {
        id: listener

        z: 1
        anchors.fill: touch
        visible: touch.visible && !card.tappable
        enabled: visible
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
    }
}
