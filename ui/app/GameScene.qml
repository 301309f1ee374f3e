import QtQuick
import "../core"

// The room, the display over it, and every screen that can open above them. Screens stack by their own order.
Item {
    id: scene

    property var model

    SettingsPanel { model: scene.model.SettingController.SheZhiJieMian }
    Prompt { model: scene.model.GameTiShiController.TiShiJieMian }
    ActionCover { model: scene.model.XingDongController.XingDongHeiDi }
    SaveOverlay { model: scene.model.SaveController.SaveJieMian }
    GameOver { model: scene.model.GameToEndController.GameOverJieMian }
}
