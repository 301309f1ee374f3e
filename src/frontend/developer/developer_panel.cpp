#include "frontend/developer/developer_panel.h"

#include <array>
#include <string>

#include "core/apartment/status_display.h"
#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "events/inspiration.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kTitle = 24100;
constexpr int kAddCash = 24101;
constexpr int kTakeCash = 24102;
constexpr int kTakeStamina = 24103;
constexpr int kPassHours = 24104;
constexpr int kAddAttributes = 24105;
constexpr int kGrantAbilities = 24106;
constexpr int kAddIncome = 24107;
constexpr int kAddInspiration = 24108;
constexpr int kFallIll = 24109;
constexpr int kMessageHint = 24110;
constexpr int kPostMessage = 24111;

constexpr int kLongestMessage = 40;
constexpr std::array kPaintingAbilities = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 2001, 2002, 2003};

}  // namespace

TestController::TestController()
    : Controller("TestController"),
      TestJieMian(this, "TestJieMian", GameUi(kTitle)),
      XiaoXiInput(&TestJieMian, "XiaoXiInput", GameUi(kMessageHint), kLongestMessage, {}),
      XiaoXiButton(&TestJieMian, "XiaoXiButton", GameUi(kPostMessage), [this] { CeShiXiaoXi(XiaoXiInput.text()); }) {
  const auto add = [this](int label, auto operation, int argument) {
    Controls.Add(Fill(GameUi(label), {{"[n]", argument}}), [=] { operation(argument); });
  };
  add(kAddCash, JiaQian, 10000);
  add(kTakeCash, JianQian, 10000);
  add(kAddIncome, JIASHOURU, 100000);
  add(kPassHours, JiaTimeHour, 1);
  add(kPassHours, JiaTimeHour, 24);
  add(kTakeStamina, JianTiLi, 20);
  add(kAddAttributes, JiaShuXing, 1000);
  add(kAddInspiration, LingGanBianHua, 10);
  Controls.Add(GameUi(kGrantAbilities), JieSuoNengLi);
  for (const int stage : {1, 2, 3}) add(kFallIll, ZengJiaBuff, stage);
}

void TestController::JiaQian(int num) { ChangeCash(static_cast<float>(num)); }

void TestController::JianQian(int num) { JiaQian(-num); }

void TestController::JianTiLi(int num) {
  GameData::Player.AddToNeed(Need::TiLi, -static_cast<float>(num));
  GameTextManager::GetInstance().ZuoShangUpdate();
}

void TestController::JiaTimeHour(float num) { PassMinutes(TruncateToInt(num * kMinutesPerHour)); }

void TestController::JiaShuXing(int num) {
  for (const Attribute attribute : kAllAttributes) GameData::Player.Bonus(attribute) += static_cast<float>(num);
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

void TestController::JieSuoNengLi() {
  for (const int id : kPaintingAbilities) GameData::Player.HuiHuaNengLiList.push_back(id);
}

void TestController::CeShiXiaoXi(std::string_view s) { PostToFeed(Literal(s)); }

void TestController::JIASHOURU(float f) { GameData::TongJi.ZongShouRu += f; }

void TestController::LingGanBianHua(int i) { AddInspiration(i); }

void TestController::ZengJiaBuff(int i) {
  if (i == 1) {
    AddBuff(BuffType::XiaoBing);
  } else if (i == 2) {
    if (!GameData::Player.HasBuff(BuffType::BingRuGaoHuang)) AddBuff(BuffType::DaBing);
    RemoveBuffs(BuffType::XiaoBing);
  } else if (i == 3) {
    AddBuff(BuffType::BingRuGaoHuang);
    RemoveBuffs(BuffType::XiaoBing);
    RemoveBuffs(BuffType::DaBing);
  }
}

}  // namespace oneroom
