import QtQuick
import "../core"
import "../frontend"
import "../frontend/achievements"

Item {
    id: scene

    property var model

    MainMenu { model: scene.model.MainMenuManager; newAchievement: scene.model.ChengJiuController.NewGO }
    AchievementsScreen { model: scene.model.ChengJiuController.ChengJiuJieMian }
    EnlargedPicture { model: scene.model.ChengJiuController.DaTuGO }
    InformationPanel { model: scene.model.MainMenuManager.XinXiJieMian }
    LanguagePanel { model: scene.model.MainMenuManager.YuYanJieMian }
    PrivacyPanel { model: scene.model.MainMenuManager.YinSiJieMian }
    SettingsPanel { model: scene.model.SettingController.SheZhiJieMian }
}
