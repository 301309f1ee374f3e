import QtQuick
import QtQuick.Layouts
import "../components"

RowList {
    id: list

    property var emptyText
    property string emptyIcon

    Layout.fillWidth: true
    Layout.fillHeight: true
    empty: EmptyState { model: list.emptyText; icon: list.emptyIcon }
}
