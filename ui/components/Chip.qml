import QtQuick

// A small tag to read: round by default, `square` for a work's kind, `marked` to stand out.
Rectangle {
    id: chip

    property var model
    property string text: model?.richText ?? ""
    property string icon
    property bool square: false
    property bool marked: false
    property alias textColor: caption.color
    property alias textSize: caption.size

    visible: (model?.shown ?? true) && text !== ""
    implicitWidth: Math.ceil(line.implicitWidth) + 2 * Theme.px(14)
    implicitHeight: Theme.px(textSize + 16)
    radius: square ? Theme.radiusTag : height / 2
    color: marked ? Theme.note : square ? Theme.mint : Theme.sand
    border { width: marked ? Theme.hairline : 0; color: Theme.ink }

    Row {
        id: line

        anchors.centerIn: parent
        spacing: Theme.px(6)

        // Most chips have no icon, and then make none.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: chip.icon !== ""
            visible: active
            sourceComponent: Icon {
                name: chip.icon
                size: 34
            }
        }
        Label {
            id: caption

            height: chip.height - Theme.hairline
            kind: "label"
            bold: chip.square || chip.marked
            text: chip.text
            textFormat: Text.StyledText
            color: Theme.toneColor(chip.model?.tone, Theme.ink)
        }
    }
    TipArea { model: chip.model }
}
