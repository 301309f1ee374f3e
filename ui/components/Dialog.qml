import QtQuick
import QtQuick.Layouts

// A paper card with a name tag, centred in its parent and as tall as its content. Children are
// laid out in a column; `buttons` go in a row beneath them.
Item {
    id: dialog

    property var model
    property string title: model?.Title?.text ?? ""
    property var closeModel: model?.GuanBiButton
    property color cover: Theme.pine
    property int contentWidth: Theme.px(800)
    property alias spacing: column.spacing
    property alias buttons: buttonRow.data
    readonly property alias card: card
    default property alias content: column.data

    anchors.fill: parent

    Card {
        id: card

        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.px(12)
        width: dialog.contentWidth + 2 * column.x
        height: Math.ceil(buttonRow.height > 0 ? buttonRow.y + buttonRow.height : column.y + column.height) + Theme.px(40)

        InputShield {}
        ColumnLayout {
            id: column

            x: Theme.px(48)
            y: Theme.px(tag.visible || close.visible ? 72 : 48)
            width: dialog.contentWidth
            spacing: Theme.gap
        }
        RowLayout {
            id: buttonRow

            anchors { top: column.bottom; topMargin: Theme.px(32); horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin
        }
        NameTag {
            id: tag

            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            text: dialog.title
            textSize: 44
            color: dialog.cover
        }
        CloseButton {
            id: close

            x: card.width - Theme.px(72)
            y: -Theme.px(32)
            visible: model?.shown ?? false
            model: dialog.closeModel
        }
    }
}
