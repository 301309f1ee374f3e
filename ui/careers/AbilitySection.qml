import QtQuick
import QtQuick.Layouts
import "../components"

ColumnLayout {
    id: section

    required property var row
    // Abilities taught by courses have no cost to state, and long lines that name the course.
    readonly property int columns: row.JieSuoShuoMingText.text === "" ? 3 : 5
    // From the page's width, never the grid's own: that follows the cells, and the cells would follow it round and
    // round while the page is still being made.
    readonly property int cellWidth: Math.floor(((parent?.width ?? 0) + grid.spacing) / columns) - grid.spacing

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    SectionHeading { title: section.row.NameText; hint: section.row.JieSuoShuoMingText }
    Grid {
        id: grid

        Layout.bottomMargin: Theme.gapSmall
        columns: section.columns
        spacing: Theme.px(14)

        Repeater {
            model: section.row.Content.rows

            Loader {
                id: cell

                required property int index
                required property var row
                readonly property bool locked: row.SuoImg.shown

                width: section.cellWidth
                height: Theme.px(106)
                // The later rows are made while the screen fades in.
                asynchronous: index >= 2 * grid.columns
                sourceComponent: RowCard {
                    tapModel: cell.row.JieSuoButton
                    tappable: true
                    edgeColor: cell.locked ? Theme.edge : Theme.done

                    Column {
                        anchors.centerIn: parent

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: Theme.px(6)

                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                sprite: cell.locked ? cell.row.SuoImg.sprite : "Icon/check"
                                size: 36
                            }
                            Label { model: cell.row.NameText; kind: "section" }
                        }
                        Label {
                            width: cell.width - Theme.gap
                            visible: text !== ""
                            model: cell.row.MiaoShuText
                            kind: "caption"
                            centered: true
                        }
                    }
                }
            }
        }
    }
}
