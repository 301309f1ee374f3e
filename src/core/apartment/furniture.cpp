/*
 * Turns the room into clickable furniture. A click on a piece closes the open menus and then shows
 * its own, while the fridge goes straight to a panel. The menu buttons either hand an action and
 * its hours to XingDongController or use Opens to clear the room and open a panel by name.
 * GuanBiAllUI is the common way back to the bare room, so a new menu has to be added to its list
 * as well.
 */
#include "core/apartment/furniture.h"

#include <utility>

#include "core/actions/action_driver.h"
#include "core/apartment/buff_bar.h"
#include "core/cast.h"
#include "core/panels/panel.h"
#include "core/records/contact_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tooltips/tips.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {

namespace {

constexpr int kNapHours = 1;
constexpr int kSleepHours = 8;
constexpr int kPlayHours = 2;

XingDongController& Driver() { return XingDongController::GetInstance(); }

std::string WithHours(int row, int hours) { return Fill(GameUi(row), {{"*", hours}}); }

std::string DateWith(int suitor) { return Fill(GameUi(game_ui::kDate), {{"[name]", ContactName(suitor)}}); }

}  // namespace

// The name "Chuang" gives the element "ChuangXuanFuUI". The handler may keep the room pointer
// because the menu is a member of the room and is destroyed with it.
JiaJuPfbController::Menu::Menu(JiaJuPfbController* room, const std::string& name, int title)
    : Screen(room, name + "XuanFuUI", ui::Layer::kMenu), Title(this, "Title", GameUi(title)) {
  on_right_click = [room] { room->GuanBiAllUI(); };
}

// Closing comes before open(): GuanBiAllUI hides the six menus, so the other way round it would
// hide the one just shown.
JiaJuPfbController::Furniture::Furniture(JiaJuPfbController* room, const std::string& tag, const ui::Handler& open)
    : Button(room, tag, [room, open] {
        room->GuanBiAllUI();
        open();
      }) {
  const std::string plain = "Room/" + tag;
  SetSprite(plain);
  on_enter = [this, plain] {
    if (ui::Screen::Top() == nullptr) SetSprite(plain + "_outline");
  };
  // Leaving restores the plain sprite without asking about menus, so an outline put on before a
  // click goes away even when a menu is open by then.
  on_exit = [this, plain] { SetSprite(plain); };
}

// Members are built in the order of the header, not of this list, so the menus have to stay
// declared above the buttons that take them as parents.
JiaJuPfbController::JiaJuPfbController()
    : Controller("JiaJuPfbController"),
      Figure(this, "Figure", FigureOf(GameData::Player.ThisPlayerRenWuType)),
      ChuangUI(this, "Chuang", game_ui::kBedTitle),
      MaTongUI(this, "MaTong", game_ui::kToiletTitle),
      LinYuUI(this, "LinYu", game_ui::kShowerTitle),
      DianNaoUI(this, "DianNao", game_ui::kComputerTitle),
      WaiChuUI(this, "WaiChu", game_ui::kDoorTitle),
      DiTanUI(this, "DiTan", game_ui::kCarpetTitle),
      BingXiang(this, "BingXiang", [] { OpenPanel("DaKaiBingXiang"); }),
      ShuiJiao1Button(&ChuangUI, "ShuiJiao1Button", GameUi(game_ui::kNap), [] { Driver().ShuiJiao(kNapHours); }),
      ShuiJiao8Button(&ChuangUI, "ShuiJiao8Button", GameUi(game_ui::kSleep), [] { Driver().ShuiJiao(kSleepHours); }),
      ShuiJiaoZhiTiLiManButton(&ChuangUI, "ShuiJiaoZhiTiLiManButton", GameUi(game_ui::kSleepUntilRested),
                               [] { Driver().ShuiJiaoZhiTiLiMan(); }),
      ShangCeSuoButton(&MaTongUI, "ShangCeSuoButton", GameUi(game_ui::kToilet), [] { Driver().ShangCeSuo(); }),
      XiZaoButton(&LinYuUI, "XiZaoButton", GameUi(game_ui::kShower), [] { Driver().XiZao(); }),
      WaiMaiButton(&DianNaoUI, "WaiMaiButton", GameUi(game_ui::kTakeout), Opens("DingGouWaiMaiJieMian")),
      WangKeButton(&DianNaoUI, "WangKeButton", GameUi(game_ui::kCourses), Opens("WangKe")),
      WanYouXiButton(&DianNaoUI, "WanYouXiButton", WithHours(game_ui::kPlay, kPlayHours),
                     [] { Driver().WanYouXi(kPlayHours); }),
      CaiPiaoButton(&DianNaoUI, "CaiPiaoButton", GameUi(game_ui::kLottery), Opens("CaiPiaoJieMian")),
      YunDong1Button(&DiTanUI, "YunDong1Button", WithHours(game_ui::kExercise, 1), [] { Driver().YunDong(1); }),
      YunDong2Button(&DiTanUI, "YunDong2Button", WithHours(game_ui::kExercise, 2), [] { Driver().YunDong(2); }),
      XiangQinButton(&DianNaoUI, "XiangQinButton", GameUi(game_ui::kBlindDate), Opens("XiangQinJieMian")),
      QuYiYuanButton(&WaiChuUI, "QuYiYuanButton", GameUi(game_ui::kHospital), {}),
      LvYouButton(&WaiChuUI, "LvYouButton", GameUi(game_ui::kTravel), Opens("LvYouJieMian")),
      KanWangMaMaButton(&WaiChuUI, "KanWangMaMaButton", WithLineBreaks(GameUi(game_ui::kVisit)), {}),
      Nan1YueHuiButton(&WaiChuUI, "Nan1YueHuiButton", DateWith(contact::kSuitors[0]), {}),
      Nan2YueHuiButton(&WaiChuUI, "Nan2YueHuiButton", DateWith(contact::kSuitors[1]), {}) {
  SetTip(KanWangMaMaButton, game_text::kVisitTip);
  SetTip(Nan1YueHuiButton, game_text::kDateTip);
  SetTip(Nan2YueHuiButton, game_text::kDateTip);
  CaiPiaoButton.SetShown(false);  // no mode sells tickets
  // The hospital and travel buttons are not in this list and keep the state they were built with.
  for (ui::Button* story : {&XiangQinButton, &KanWangMaMaButton, &Nan1YueHuiButton, &Nan2YueHuiButton}) {
    story->SetShown(false);
  }
}

void JiaJuPfbController::GuanBiAllUI() {
  for (Menu* menu : {&ChuangUI, &MaTongUI, &LinYuUI, &DianNaoUI, &WaiChuUI, &DiTanUI}) menu->Hide();
  TipsController::GetInstance().Exit();
  BuffController::GetInstance().Exit();
}

ui::Handler Opens(std::string screen) {
  // The closure owns its copy of the name, so it can outlive the caller's string. GetInstance
  // waits inside it because the room's own constructor calls Opens, at a time when the room is not
  // yet complete.
  return [screen = std::move(screen)] {
    JiaJuPfbController::GetInstance().GuanBiAllUI();
    OpenPanel(screen);
  };
}

}  // namespace oneroom
