import QtQuick
import "../../components"
import ".."

// Courses by kind, for buying and for jumping.
Notebook {
    id: notebook

    property string photo
    property Component delegate

    tabs: [
        Tab { model: notebook.model.ZongHeToggle },
        Tab { model: notebook.model.MeiShuToggle },
        Tab { model: notebook.model.YinYueToggle },
        Tab { model: notebook.model.BianChengToggle }
    ]
    sidebar: ShopSidebar { model: notebook.model; photo: notebook.photo }

    Repeater {
        model: ["ZongHeFenYe", "MeiShuFenYe", "YinYueFenYe", "BianChengFenYe"]

        Loader {
            id: page

            required property string modelData

            anchors.fill: parent
            active: notebook.model[modelData].shown
            sourceComponent: RowList {
                model: notebook.model[page.modelData].Content
                delegate: notebook.delegate
                empty: EmptyState { icon: notebook.icon; model: notebook.model.EmptyText }
            }
        }
    }
}
