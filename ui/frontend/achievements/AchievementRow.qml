import QtQuick
import QtQuick.Layouts
import "../../components"

RowCard {
    id: cell

    required property var row
    readonly property bool locked: row.tone === "muted"

    height: Math.max(photo.height, Math.ceil(words.implicitHeight)) + 2 * Theme.gap
    color: locked ? Qt.tint(Theme.white, Qt.alpha(Theme.lilac, 0.4)) : Theme.white

    Picture {
        id: photo

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.px(342)
        height: Theme.px(209)
        model: cell.row.TuImg
        fillMode: Image.Stretch

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border { width: Theme.hairline; color: Theme.ink }
        }
        TouchArea { model: cell.row.TuImg }
    }
    ColumnLayout {
        id: words

        anchors { left: photo.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.padding }
        spacing: Theme.gapSmall

        RowLayout {
            Label { Layout.fillWidth: true; model: cell.row.NameText; kind: "work" }
            Chip { model: cell.row.FenShu; icon: cell.locked ? "lock" : "medal"; marked: !cell.locked; textSize: 30 }
        }
        Label { Layout.fillWidth: true; model: cell.row.MiaoShuText; kind: "caption"; size: 28; wrap: true }
    }
}
