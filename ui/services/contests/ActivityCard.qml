import QtQuick
import QtQuick.Layouts
import "../../components"

// A contest, an award or an offer: a banner with its name, the terms, and how the player stands.
Card {
    id: card

    property color tint: Theme.mint
    property string icon
    default property alias illustration: space.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    flat: true
    color: Theme.white
    shadowColor: Theme.edge

    ColumnLayout {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(200)
            radius: Theme.radiusRow
            color: card.tint

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                spacing: Theme.margin

                Icon { name: card.icon; size: 152 }
                Label { Layout.fillWidth: true; model: card.model.BiaoTiText; kind: "heading" }
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapSmall
            model: card.model.MiaoShuText
            kind: "chat"
            wrap: true
            lineHeight: 1.15
        }
        Item {
            id: space

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Divider { Layout.fillWidth: true; visible: footer.visible }
        RowLayout {
            id: footer

            Layout.fillHeight: false
            Layout.preferredHeight: Theme.touchSize
            visible: card.model.ZhuangTaiText.text !== ""

            Label {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapSmall
                model: card.model.ZhuangTaiText
                text: model.richText.replace("<br>", "")
                kind: "narration"
                wrap: true
            }
            Button { Layout.preferredWidth: Theme.px(260); model: card.model.CanSaiButton; kind: "primary" }
        }
    }
}
