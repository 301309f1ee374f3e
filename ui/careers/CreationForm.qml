import QtQuick
import QtQuick.Layouts
import "../components"

// A title, picks and options, and under them what they come to and the button that starts the work.
ColumnLayout {
    id: form

    property var model
    property int titleIndent

    spacing: Theme.px(12)

    RowLayout {
        Layout.leftMargin: form.titleIndent
        Layout.rightMargin: Theme.scrollGutter
        spacing: Theme.gap

        Label { model: form.model.BiaoTiText; kind: "section" }
        TextField { Layout.fillWidth: true; model: form.model.ZiDingYiBiaoTi }
    }
    ScrollPage {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gapSmall

        Repeater {
            model: form.model.Picks.rows

            PickSection {}
        }
        Repeater {
            model: form.model.Options.rows

            OptionSection {}
        }
    }
    Divider { Layout.fillWidth: true; Layout.rightMargin: Theme.scrollGutter }
    Label {
        Layout.fillWidth: true
        Layout.rightMargin: Theme.scrollGutter
        visible: text !== ""
        model: form.model.JieGuoXianShiText
        kind: "label"
        bold: true
        wrap: true
    }
    RowLayout {
        Layout.rightMargin: Theme.scrollGutter
        spacing: Theme.gap

        Label { Layout.fillWidth: true; model: form.model.XinZengShuoMingText; kind: "caption"; wrap: true }
        Button { Layout.preferredWidth: Theme.px(248); model: form.model.XinZengButton; kind: "primary" }
    }
}
