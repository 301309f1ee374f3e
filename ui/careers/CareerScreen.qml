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

        Page {
            model: screen.model.DangQianWorkFenYe
            sourceComponent: ColumnLayout {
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
        Page {
            model: screen.model.JieGaoFenYe
            sourceComponent: WorkList {
                model: screen.model.JieGaoFenYe.JieGaoContent
                emptyText: screen.model.JieGaoFenYe.EmptyText
                emptyIcon: "bell"
                delegate: OfferRow {}
            }
        }
        Page {
            model: screen.model.ChuangZuoFenYe
            sourceComponent: CreationPage { model: screen.model.ChuangZuoFenYe }
        }
        Page {
            model: screen.model.LiShiFenYe
            sourceComponent: WorkList {
                model: screen.model.LiShiFenYe.LiShiContent
                emptyText: screen.model.LiShiFenYe.EmptyText
                emptyIcon: "star"
                delegate: HistoryRow {}
            }
        }
        Page {
            model: screen.model.ChuBanFenYe
            sourceComponent: PublicationPage { model: screen.model.ChuBanFenYe }
        }
    }

    component Page: Loader {
        property var model

        anchors.fill: parent
        active: model.shown
    }
}
