import QtQuick
import "../core"
import "../frontend/ending"

Item {
    id: scene

    property var model

    EndScreen { model: scene.model.EndManager }
    SettingsPanel { model: scene.model.SettingController.SheZhiJieMian }
}
