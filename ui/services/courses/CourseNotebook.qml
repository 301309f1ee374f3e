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

        TabPage {
            id: page

            required property string modelData

            model: notebook.model[modelData]

            RowList {
                model: page.model.Content
                delegate: notebook.delegate
                empty: EmptyState { icon: notebook.icon; model: notebook.model.EmptyText }
            }
        }
    }
}
