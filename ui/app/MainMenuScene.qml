import QtQuick
import "../core"
import "../frontend"

Item {
    id: scene

    property var model

    MainMenu { model: scene.model.MainMenuManager }
    InformationPanel { model: scene.model.MainMenuManager.XinXiJieMian }
    LanguagePanel { model: scene.model.MainMenuManager.YuYanJieMian }
    PrivacyPanel { model: scene.model.MainMenuManager.YinSiJieMian }
    SettingsPanel { model: scene.model.SettingController.SheZhiJieMian }
}
