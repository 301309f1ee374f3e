import QtQuick
import "../../components"

// The foods of one kind.
RowGrid {
    id: page

    property var emptyText
    property string emptyIcon
    property bool priced

    anchors.fill: parent
    spacing: Theme.px(12)
    empty: EmptyState { icon: page.emptyIcon; model: page.emptyText }
    delegate: FoodCell { priced: page.priced }
}
