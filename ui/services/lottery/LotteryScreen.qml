import QtQuick
import QtQuick.Layouts
import "../../components"
import ".."

ScreenLoader {
    id: screen

    Notebook {
        model: screen.model
        icon: "lottery"
        cover: Theme.coverMessages
        sidebar: ShopSidebar {
            model: screen.model

            Icon { Layout.alignment: Qt.AlignHCenter; name: "lottery"; size: 160 }
            Button { Layout.fillWidth: true; model: screen.model.ZiXuanButton }
            Button { Layout.fillWidth: true; model: screen.model.JiXuanButton; kind: "primary" }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                Layout.rightMargin: Theme.scrollGutter
                Layout.preferredHeight: Theme.px(216)
                flat: true
                color: Theme.sand

                RowLayout {
                    anchors { fill: parent; margins: Theme.padding }
                    spacing: Theme.px(32)

                    ColumnLayout {
                        Layout.fillWidth: false
                        spacing: Theme.gap

                        Label { Layout.alignment: Qt.AlignHCenter; model: screen.model.ShangQiText; kind: "section" }
                        Row {
                            spacing: Theme.gapSmall

                            Repeater {
                                model: screen.model.ShangQiNumText.text.split("")

                                Rectangle {
                                    id: ball

                                    required property string modelData

                                    width: Theme.px(88)
                                    height: width
                                    radius: width / 2
                                    color: Theme.honey
                                    border { width: Theme.outline; color: Theme.ink }

                                    Label { anchors.centerIn: parent; text: ball.modelData; kind: "clock" }
                                }
                            }
                        }
                    }
                    Divider { Layout.fillHeight: true; vertical: true }
                    Label { Layout.fillWidth: true; model: screen.model.RulesText; wrap: true }
                }
            }
            Label { model: screen.model.XianZhiNumText; kind: "section" }
            RowGrid {
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: screen.model.CaiPiaoContent
                columns: 4
                itemHeight: Theme.px(80)
                empty: EmptyState { icon: "lottery"; model: screen.model.EmptyText }
                delegate: RowCard {
                    id: ticket

                    required property var row

                    RowLayout {
                        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.gap }

                        Icon { name: "lottery" }
                        Label { Layout.fillWidth: true; model: ticket.row.NumText; kind: "cash"; centered: true }
                    }
                }
            }
        }
    }
}
