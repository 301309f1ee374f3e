import QtQuick
import QtQuick.Layouts
import "../components"

// The sidebar of a screen that sells something: its note, a picture or buttons, and the cash.
ColumnLayout {
    id: sidebar

    property var model
    property string photo
    default property alias buttons: middle.data

    anchors.fill: parent
    spacing: Theme.gap

    HintNote { model: sidebar.model.MiaoShuText }
    Item { Layout.fillHeight: true }
    ColumnLayout {
        id: middle

        Layout.fillHeight: false
        spacing: Theme.gap

        TapedScene {
            Layout.fillWidth: true
            visible: sidebar.photo !== ""
            sprite: sidebar.photo
        }
    }
    Item { Layout.fillHeight: true }
    Balance { Layout.fillWidth: true; model: sidebar.model.XianJinText; caption: sidebar.model.XianJinLabel.text }
}
