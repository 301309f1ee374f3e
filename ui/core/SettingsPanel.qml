import QtQuick
import QtQuick.Layouts
import "../components"

ScreenLoader {
    id: screen

    component Setting: RowCard {
        id: setting

        property string icon
        property string title
        property string explanation
        default property alias control: line.data

        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            id: line

            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.px(32) }
            spacing: Theme.margin

            Icon { name: setting.icon; size: 80 }
            Column {
                Layout.fillWidth: true

                Label { kind: "work"; text: setting.title }
                Label { visible: text !== ""; kind: "caption"; text: setting.explanation }
            }
        }
    }

    Notebook {
        model: screen.model
        icon: "settings"
        sidebar: ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            StickyNote {
                Layout.topMargin: Theme.gap
                visible: screen.model.SaveTipsText.text !== ""

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "save"; size: 72 }
                Label {
                    y: Theme.px(92)
                    width: parent.width
                    model: screen.model.SaveTipsText
                    kind: "narration"
                    wrap: true
                    centered: true
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Icon {
                    anchors.centerIn: parent
                    visible: screen.model.SaveTipsText.text === ""
                    sprite: "Scene/app-icon"
                    size: 320
                }
            }
            Button { Layout.fillWidth: true; model: screen.model.BackToModesButton; icon: "calendar" }
            Button { Layout.fillWidth: true; model: screen.model.BackToMainMenuButton; icon: "home" }
            Button { Layout.fillWidth: true; model: screen.model.TuiChuYouXiButton; icon: "quit" }
        }

        ColumnLayout {
            anchors { fill: parent; rightMargin: Theme.gap; bottomMargin: Theme.drop }
            spacing: Theme.gap

            Setting {
                icon: "music"
                title: screen.model.YinYueText.text

                Slider { Layout.preferredWidth: Theme.px(680); model: screen.model.MusicSlider }
            }
            Setting {
                icon: "speaker"
                title: screen.model.YinXiaoText.text

                Slider { Layout.preferredWidth: Theme.px(680); model: screen.model.SoundSlider }
            }
            Setting {
                icon: "hourglass"
                title: screen.model.TiaoGuoDongHuaToggle.text
                explanation: screen.model.TiaoGuoDongHuaShuoMingText.text

                Switch { model: screen.model.TiaoGuoDongHuaToggle; text: "" }
            }
            Setting {
                icon: "window"
                title: screen.model.WindowToggle.text

                Switch { model: screen.model.WindowToggle; text: "" }
            }
            Setting {
                icon: "resolution"
                title: screen.model.FenBianLvText.text
                explanation: screen.model.FenBianLvShuoMingText.text

                DropDown { Layout.preferredWidth: Theme.px(360); model: screen.model.DropDown }
            }
        }
    }
}
