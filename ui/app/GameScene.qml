import QtQuick
import "../careers"
import "../components"
import "../core"
import "../core/apartment"
import "../events"
import "../services/contests"
import "../services/courses"
import "../services/food"
import "../services/lottery"
import "../services/travel"
import "../frontend"
import "../frontend/developer"
import "../services/rewards"

// The room, the display over it, and every screen that can open above them. Screens stack by their own order. The
// heavier screens that open from a notebook or a furniture menu are made ahead while that one is open.
Item {
    id: scene

    property var model

    Room {
        furniture: scene.model.JiaJuPfbController
        seasons: scene.model.SiJiBianHuanController
        figureShown: !actionCover.animated
        draggable: !menus.anyOpen
    }
    Backdrop { model: scene.model.StoryWidgets.ShuGangImgGO }
    Hud {
        // It gives way to a notebook, whose edge would cut through its figures.
        opacity: 1 - Math.max(...Array.from(scene.children, child => child.holdsNotebook ? child.presence : 0))
        story: StoryCard { widgets: scene.model.StoryWidgets }
        status: scene.model.GameTextManager
        buffs: scene.model.BuffController
        feed: scene.model.XiaoXiController
        dock: scene.model.DockController
    }
    FurnitureMenus { id: menus; model: scene.model.JiaJuPfbController }
    Tooltip { model: scene.model.TipsController.TipsText }
    Tooltip { model: scene.model.TipsController.BigTipsText; widest: Theme.px(880) }

    ChatScreen { model: scene.model.ShiJianController.ShiJianJieMian; widgets: scene.model.StoryWidgets }
    BlindDateScreen { model: scene.model.XiangQinController.XiangQinJieMian }
    Fridge { model: scene.model.DaKaiBingXiangController.DaKaiBingXiang; status: scene.model.GameTextManager }
    Takeout {
        model: scene.model.DingGouWaiMaiController.DingGouWaiMaiJieMian
        status: scene.model.GameTextManager
        ahead: scene.model.JiaJuPfbController.DianNaoXuanFuUI.shown
    }
    CareerScreen { id: writing; model: scene.model.XieZuoController.XieZuoJieMian; cover: Theme.coverWriting; icon: "writing" }
    CareerScreen { id: painting; model: scene.model.HuiHuaController.HuiHuaJieMian; cover: Theme.coverPainting; icon: "art" }
    CareerScreen { id: music; model: scene.model.YinYueController.YinYueJieMian; cover: Theme.coverMusic; icon: "music" }
    CareerScreen { id: programming; model: scene.model.BianChengController.BianChengJieMian; cover: Theme.coverProgramming; icon: "programming" }
    AbilityScreen { model: scene.model.XieZuoNengLiController.XieZuoNengLiJieMian; cover: Theme.coverWriting; ahead: writing.shown }
    AbilityScreen { model: scene.model.HuiHuaNengLiController.HuiHuaNengLiJieMian; cover: Theme.coverPainting; ahead: painting.shown }
    AbilityScreen { model: scene.model.YinYueNengLiController.YinYueNengLiJieMian; cover: Theme.coverMusic; ahead: music.shown }
    AbilityScreen { model: scene.model.BianChengNengLiController.BianChengNengLiJieMian; cover: Theme.coverProgramming; ahead: programming.shown }
    CourseScreen { model: scene.model.WangKeController.WangKe }
    JumpScreen { model: scene.model.TiaoYueShiKongController.ShiKongTiaoYueJieMian }
    TravelScreen { model: scene.model.LvYouController.LvYouJieMian; ahead: scene.model.JiaJuPfbController.WaiChuXuanFuUI.shown }
    LotteryScreen { model: scene.model.CaiPiaoController.CaiPiaoJieMian }
    PickDialog { model: scene.model.CaiPiaoController.ZiXuanJieMian }
    PickDialog { model: scene.model.CaiPiaoController.JiXuanJieMian }
    ActivitiesScreen { model: scene.model.HuoDongController.HuoDongJieMian }
    SignUpDialog { model: scene.model.BaoMingController.BaoMingJieMian }
    SettingsPanel { model: scene.model.SettingController.SheZhiJieMian }
    RewardsScreen { model: scene.model.JiangLiController.JiangLiJieMian }
    StatisticsScreen { model: scene.model.TongJiController.TongJiJieMian }
    HelpScreen { model: scene.model.ShuoMingController.ShuoMingJieMian }
    DeveloperPanel { model: scene.model.TestController.TestJieMian }
    Prompt { model: scene.model.GameTiShiController.TiShiJieMian }
    ActionCover { id: actionCover; model: scene.model.XingDongController.XingDongHeiDi }
    SaveOverlay { model: scene.model.SaveController.SaveJieMian }
    GameOver { model: scene.model.GameToEndController.GameOverJieMian }
}
