import QtQuick
import QtQuick.Layouts
import "../components"

// The warehouse, the terms of publication, and the works that can go into print.
ColumnLayout {
    id: page

    property var model

    spacing: Theme.px(12)

    Card {
        Layout.fillWidth: true
        Layout.rightMargin: Theme.scrollGutter
        Layout.preferredHeight: Theme.px(132)
        flat: true
        color: Theme.sand

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.px(20) }
            spacing: Theme.gap

            Icon { name: "warehouse"; size: 96 }
            Label { Layout.fillWidth: true; model: page.model.CangKu.CangKuText; bold: true; wrap: true }
            Button { model: page.model.CangKu.CangKuJiangJiButton; icon: "minus" }
            Button { model: page.model.CangKu.CangKuShengJiButton; icon: "plus" }
        }
    }
    Label { Layout.fillWidth: true; model: page.model.ChuBanMiaoShuText; kind: "caption"; wrap: true }
    WorkList {
        model: page.model.ChuBanContent
        emptyText: page.model.EmptyText
        emptyIcon: "book"
        delegate: PublicationRow {}
    }
}
