import QtQuick
import "../components"
import "../core"
import "../frontend"

Item {
    id: scene

    property var model

    Backdrop { sprite: "Scene/paper" }
    ModeSelection { model: scene.model.ModesManager }
    BestRecords { model: scene.model.ModesManager.JiLuJieMian }
    SettingsPanel { model: scene.model.SettingController.SheZhiJieMian }
    Prompt { model: scene.model.ModesTiShiController.TiShiJieMian }
}
