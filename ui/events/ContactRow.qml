import QtQuick
import "../components"

RowCard {
    id: cell

    required property var row

    width: parent?.width ?? 0
    height: Theme.px(106)
    model: row.Select
    tappable: true

    Picture {
        id: portrait

        x: Theme.px(14)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.px(92)
        height: width
        model: cell.row.ImageInThis

        // Only the selected contact is in full light; the others keep 150 parts in 255.
        Rectangle {
            anchors { fill: parent; margins: Theme.px(3) }
            visible: !cell.selected
            radius: width / 2
            color: Theme.ink
            opacity: 1 - 150 / 255
        }
        Dot { model: cell.row.LianXiRenNew; y: 0 }
    }
    Label {
        anchors { fill: parent; leftMargin: portrait.x + portrait.width + Theme.gap; rightMargin: Theme.gap }
        text: cell.row.Select.text
        kind: "button"
    }
}
