/*
 * Gives a developer buttons that change the running game at once. The constructor builds the panel
 * and pairs each label with a static operation and a fixed argument, and the operations write to
 * GameData or call the same kind of helpers as the game. Those that change needs or attributes
 * also refresh the status display.
 */
#include "frontend/developer/developer_panel.h"

#include <array>
#include <string>

#include "core/apartment/status_display.h"
#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "events/inspiration.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

namespace {

constexpr int kLongestMessage = 40;
constexpr std::array kPaintingAbilities = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 2001, 2002, 2003};

}  // namespace

TestController::TestController()
    : Controller("TestController"),
      TestJieMian(this, "TestJieMian", GameUi(game_ui::kDeveloperPanelTitle)),
      XiaoXiInput(&TestJieMian, "XiaoXiInput", GameUi(game_ui::kMessageHint), kLongestMessage, {}),
      XiaoXiButton(&TestJieMian, "XiaoXiButton", GameUi(game_ui::kPostMessage),
                   [this] { CeShiXiaoXi(XiaoXiInput.text()); }) {
  // The click handler copies the operation and its argument, because it runs long after this
  // constructor has returned. The operations are static, so their names can be passed as plain
  // functions.
  const auto add = [this](int label, auto operation, int argument) {
    Controls.Add(Fill(GameUi(label), {{"[n]", argument}}), [=] { operation(argument); });
  };
  add(game_ui::kAddCash, JiaQian, 10000);
  add(game_ui::kTakeCash, JianQian, 10000);
  add(game_ui::kAddIncome, JIASHOURU, 100000);
  add(game_ui::kPassHours, JiaTimeHour, 1);
  add(game_ui::kPassHours, JiaTimeHour, 24);
  add(game_ui::kTakeStamina, JianTiLi, 20);
  add(game_ui::kAddAttributes, JiaShuXing, 1000);
  add(game_ui::kAddInspiration, LingGanBianHua, 10);
  Controls.Add(GameUi(game_ui::kGrantAbilities), JieSuoNengLi);
  for (const int stage : {1, 2, 3}) add(game_ui::kFallIll, ZengJiaBuff, stage);
}

void TestController::JiaQian(int num) { ChangeCash(static_cast<float>(num)); }

// Taking 10000 is adding -10000, so both directions go through ChangeCash.
void TestController::JianQian(int num) { JiaQian(-num); }

void TestController::JianTiLi(int num) {
  GameData::Player.AddToNeed(Need::TiLi, -static_cast<float>(num));
  GameTextManager::GetInstance().ZuoShangUpdate();
}

// Whole minutes are passed on and a fraction is cut off: 24 hours make 1440 minutes, half an hour
// makes 30.
void TestController::JiaTimeHour(float num) { PassMinutes(TruncateToInt(num * kMinutesPerHour)); }

void TestController::JiaShuXing(int num) {
  for (const Attribute attribute : kAllAttributes) GameData::Player.Bonus(attribute) += static_cast<float>(num);
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

void TestController::JieSuoNengLi() {
  for (const int id : kPaintingAbilities) GameData::Player.HuiHuaNengLiList.push_back(id);
}

void TestController::CeShiXiaoXi(std::string_view s) { PostToFeed(Literal(s)); }

// IncomeTier reads this total, so a few clicks are enough to reach another income ending.
void TestController::JIASHOURU(float f) { GameData::TongJi.ZongShouRu += f; }

void TestController::LingGanBianHua(int i) { AddInspiration(i); }

// A worse illness replaces the milder ones. Any number other than 1, 2 or 3 does nothing.
void TestController::ZengJiaBuff(int i) {
  if (i == 1) {
    AddBuff(BuffType::XiaoBing);
  } else if (i == 2) {
    // A terminal illness is not joined by a major one, but the minor one is removed in either
    // case.
    if (!GameData::Player.HasBuff(BuffType::BingRuGaoHuang)) AddBuff(BuffType::DaBing);
    RemoveBuffs(BuffType::XiaoBing);
  } else if (i == 3) {
    AddBuff(BuffType::BingRuGaoHuang);
    RemoveBuffs(BuffType::XiaoBing);
    RemoveBuffs(BuffType::DaBing);
  }
}

}  // namespace oneroom
