import QtQuick
import "../components"
import "../core"
import "../frontend"

Item {
    id: scene

    property var model

    Backdrop { sprite: "Scene/paper" }
    CharacterSelection { model: scene.model.CSManager }
    SettingsPanel { model: scene.model.SettingController.SheZhiJieMian }
}
