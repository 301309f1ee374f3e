import QtQuick
import "../../components"
import ".."

ScreenLoader {
    id: screen

    Notebook {
        model: screen.model
        icon: "travel"
        tabs: [
            Tab { model: screen.model.LvYouToggle },
            Tab { model: screen.model.XiaoGuoToggle }
        ]
        sidebar: ShopSidebar { model: screen.model; photo: "Animation/LvYou_1" }

        RowList {
            anchors.fill: parent
            visible: screen.model.LvYouFenYe.shown
            model: screen.model.LvYouFenYe.LvYouContent
            delegate: DestinationRow {}
        }
        RowList {
            anchors.fill: parent
            visible: screen.model.XiaoGuoFenYe.shown
            model: screen.model.XiaoGuoFenYe.XiaoGuoContent
            delegate: CombinationRow {}
        }
    }
}
