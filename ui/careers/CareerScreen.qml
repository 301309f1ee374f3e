import QtQuick
import QtQuick.Layouts
import "../components"

// The notebook of any of the four careers.
ScreenLoader {
    id: screen

    property color cover
    property string icon

    Notebook {
        model: screen.model
        cover: screen.cover
        icon: screen.icon
        tabs: [
            Tab { model: screen.model.DangQianWorkToggle },
            Tab { model: screen.model.JieGaoToggle },
            Tab { model: screen.model.ChuangZuoToggle },
            Tab { model: screen.model.LiShiToggle },
            Tab { model: screen.model.ChuBanToggle }
        ]
        sidebar: CareerSidebar { model: screen.model }

        TabPage {
            model: screen.model.DangQianWorkFenYe

            ColumnLayout {
                spacing: Theme.gapSmall

                Label { model: screen.model.DangQianWorkFenYe.DangQianWorkText; kind: "section" }
                WorkList {
                    model: screen.model.DangQianWorkFenYe.DangQianWorkContent
                    emptyText: screen.model.DangQianWorkFenYe.EmptyText
                    emptyIcon: screen.icon
                    delegate: WorkRow {}
                }
            }
        }
        TabPage {
            model: screen.model.JieGaoFenYe

            WorkList {
                model: screen.model.JieGaoFenYe.JieGaoContent
                emptyText: screen.model.JieGaoFenYe.EmptyText
                emptyIcon: "bell"
                delegate: OfferRow {}
            }
        }
        TabPage {
            model: screen.model.ChuangZuoFenYe

            CreationPage { model: screen.model.ChuangZuoFenYe }
        }
        TabPage {
            model: screen.model.LiShiFenYe

            WorkList {
                model: screen.model.LiShiFenYe.LiShiContent
                emptyText: screen.model.LiShiFenYe.EmptyText
                emptyIcon: "star"
                delegate: HistoryRow {}
            }
        }
        TabPage {
            model: screen.model.ChuBanFenYe

            PublicationPage { model: screen.model.ChuBanFenYe }
        }
    }
}
