#include "core/apartment/furniture.h"

#include <utility>

#include "core/actions/action_driver.h"
#include "core/apartment/buff_bar.h"
#include "core/cast.h"
#include "core/panels/panel.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tooltips/tips.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kShower = 301;
constexpr int kToilet = 302;
constexpr int kNap = 303;
constexpr int kSleep = 304;
constexpr int kTakeout = 311;
constexpr int kCourses = 312;
constexpr int kPlay = 313;
constexpr int kLottery = 314;
constexpr int kHospital = 341;
constexpr int kTravel = 342;
constexpr int kVisit = 343;
constexpr int kDate = 344;
constexpr int kExercise = 351;
constexpr int kBedTitle = 20010;
constexpr int kToiletTitle = 20011;
constexpr int kShowerTitle = 20012;
constexpr int kComputerTitle = 20013;
constexpr int kDoorTitle = 20014;
constexpr int kCarpetTitle = 20015;

constexpr int kNapHours = 1;
constexpr int kSleepHours = 8;
constexpr int kPlayHours = 2;

XingDongController& Driver() { return XingDongController::GetInstance(); }

std::string WithHours(int row, int hours) { return Fill(GameUi(row), {{"*", hours}}); }

std::string DateWith(int suitor) { return Fill(GameUi(kDate), {{"[name]", ContactName(suitor)}}); }

}  // namespace

JiaJuPfbController::Menu::Menu(JiaJuPfbController* room, const std::string& name, int title)
    : Screen(room, name + "XuanFuUI", ui::Layer::kMenu), Title(this, "Title", GameUi(title)) {
  on_right_click = [room] { room->GuanBiAllUI(); };
}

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
  on_exit = [this, plain] { SetSprite(plain); };
}

JiaJuPfbController::JiaJuPfbController()
    : Controller("JiaJuPfbController"),
      Figure(this, "Figure", FigureOf(GameData::Player.ThisPlayerRenWuType)),
      ChuangUI(this, "Chuang", kBedTitle),
      MaTongUI(this, "MaTong", kToiletTitle),
      LinYuUI(this, "LinYu", kShowerTitle),
      DianNaoUI(this, "DianNao", kComputerTitle),
      WaiChuUI(this, "WaiChu", kDoorTitle),
      DiTanUI(this, "DiTan", kCarpetTitle),
      BingXiang(this, "BingXiang", [] { OpenPanel("DaKaiBingXiang"); }),
      ShuiJiao1Button(&ChuangUI, "ShuiJiao1Button", GameUi(kNap), [] { Driver().ShuiJiao(kNapHours); }),
      ShuiJiao8Button(&ChuangUI, "ShuiJiao8Button", GameUi(kSleep), [] { Driver().ShuiJiao(kSleepHours); }),
      ShuiJiaoZhiTiLiManButton(&ChuangUI, "ShuiJiaoZhiTiLiManButton", GameUi(label::kSleepUntilRested),
                               [] { Driver().ShuiJiaoZhiTiLiMan(); }),
      ShangCeSuoButton(&MaTongUI, "ShangCeSuoButton", GameUi(kToilet), [] { Driver().ShangCeSuo(); }),
      XiZaoButton(&LinYuUI, "XiZaoButton", GameUi(kShower), [] { Driver().XiZao(); }),
      WaiMaiButton(&DianNaoUI, "WaiMaiButton", GameUi(kTakeout), Opens("DingGouWaiMaiJieMian")),
      WangKeButton(&DianNaoUI, "WangKeButton", GameUi(kCourses), Opens("WangKe")),
      WanYouXiButton(&DianNaoUI, "WanYouXiButton", WithHours(kPlay, kPlayHours), [] { Driver().WanYouXi(kPlayHours); }),
      CaiPiaoButton(&DianNaoUI, "CaiPiaoButton", GameUi(kLottery), Opens("CaiPiaoJieMian")),
      YunDong1Button(&DiTanUI, "YunDong1Button", WithHours(kExercise, 1), [] { Driver().YunDong(1); }),
      YunDong2Button(&DiTanUI, "YunDong2Button", WithHours(kExercise, 2), [] { Driver().YunDong(2); }),
      XiangQinButton(&DianNaoUI, "XiangQinButton", GameUi(label::kBlindDate), Opens("XiangQinJieMian")),
      QuYiYuanButton(&WaiChuUI, "QuYiYuanButton", GameUi(kHospital), {}),
      LvYouButton(&WaiChuUI, "LvYouButton", GameUi(kTravel), Opens("LvYouJieMian")),
      KanWangMaMaButton(&WaiChuUI, "KanWangMaMaButton", WithLineBreaks(GameUi(kVisit)), {}),
      Nan1YueHuiButton(&WaiChuUI, "Nan1YueHuiButton", DateWith(contact::kSuitors[0]), {}),
      Nan2YueHuiButton(&WaiChuUI, "Nan2YueHuiButton", DateWith(contact::kSuitors[1]), {}) {
  SetTip(KanWangMaMaButton, game_text::kVisitTip);
  SetTip(Nan1YueHuiButton, game_text::kDateTip);
  SetTip(Nan2YueHuiButton, game_text::kDateTip);
  CaiPiaoButton.SetShown(false);  // no mode sells tickets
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
  return [screen = std::move(screen)] {
    JiaJuPfbController::GetInstance().GuanBiAllUI();
    OpenPanel(screen);
  };
}

}  // namespace oneroom
