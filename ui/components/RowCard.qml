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
        onTapped: card.tapped()
    }
}
