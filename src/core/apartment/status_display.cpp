/*
 * Puts the figures of the running game into the cards of the game screen. An update call carries
 * no value: it marks a block, and the matching Write method later reads the current state from
 * GameData. The constructor builds the gauges and readings in the order of kAllNeeds and
 * kAllAttributes, and the Write methods find them again by IndexOf, so those orders must agree.
 */
#include "core/apartment/status_display.h"

#include <array>

#include "core/music/music_player.h"
#include "core/records/apartment_data.h"
#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/settings/settings_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/numbers.h"

namespace oneroom {

namespace {

constexpr float kLowNeed = 25;  // below it the number is a warning

// Element names by the index of the need. The constructors add the endings: "XinQing" gives
// XinQingLabel, XinQingNumText and XinQingTiao.
constexpr std::array kNeedNames = {"XinQing", "TiLi", "BaoShi", "QingJie", "RuCe", "JianKang"};
constexpr std::array kAttributeNames = {"RenQi", "ChuangYi", "BianCheng", "MeiShu", "XieZuo", "YinYue"};
constexpr std::array kSeasonIcons = {"Icon/spring", "Icon/summer", "Icon/autumn", "Icon/winter"};

// 7 becomes "07" and 12 stays "12".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

GameTextManager::Reading::Reading(ui::Element* parent, const std::string& name, std::string_view label,
                                  std::string_view suffix)
    : Label(parent, name + "Label", label), Value(parent, name + std::string(suffix)) {}

GameTextManager::Gauge::Gauge(ui::Element* parent, const std::string& name, std::string_view label)
    : Reading(parent, name, label, "NumText"), Tiao(parent, name + "Tiao") {}

GameTextManager::GameTextManager()
    : Controller("GameTextManager"),
      DianFei(this, "DianFei", GameUi(game_ui::kElectricity)),
      ShuiFei(this, "ShuiFei", GameUi(game_ui::kWater)),
      WangFei(this, "WangFei", GameUi(game_ui::kBroadband)),
      FangZu(this, "FangZu", GameUi(game_ui::kRent)),
      XianJin(this, "XianJin", GameUi(game_ui::kCash)) {
  for (const Need need : kAllNeeds) need_gauges_.emplace_back(this, kNeedNames[IndexOf(need)], NameOf(need));
  for (const Attribute attribute : kAllAttributes) {
    attribute_readings_.emplace_back(this, kAttributeNames[IndexOf(attribute)], NameOf(attribute), "NumText");
  }
  // Requests every block once, so that the cards are filled in without waiting for a first change.
  for (Deferred* block : {&needs_, &attributes_, &date_, &clock_, &bills_, &cash_}) block->Request();
}

void GameTextManager::Start() { BGMManager::GetInstance().ChangeBGM(); }

// The layout eases each bar to its new fill.
void GameTextManager::WriteNeeds() {
  for (const Need need : kAllNeeds) {
    const float value = GameData::Player.NeedValue(need);
    Gauge& gauge = need_gauges_[IndexOf(need)];
    gauge.Value.SetText(Fixed(value, 1));
    // The test is strict and uses the value itself, not the rounded text: 24.9 is a warning and 25
    // is not.
    gauge.Value.SetTone(value < kLowNeed ? "warning" : "");
    // Needs run to 100 while the fill is a fraction, so a need of 40 fills 0.4 of the bar.
    gauge.Tiao.SetFill(value / 100);
  }
}

void GameTextManager::WriteAttributes() {
  for (const Attribute attribute : kAllAttributes) {
    attribute_readings_[IndexOf(attribute)].Value.SetText(std::to_string(GameData::Player.Total(attribute)));
  }
}

void GameTextManager::WriteDate() {
  const ChangJingData& calendar = GameData::ChangJing;
  NianYueRiText.SetText(ChangJingData::DateText(calendar.DayNum(), SettingsData::IsChinese()));
  // Months count from 1 and stand for seasons, so month 1 takes icon 0 and month 4 takes icon 3.
  JiJieTuBiaoImg.SetSprite(kSeasonIcons[static_cast<std::size_t>(calendar.Month() - 1)]);
}

void GameTextManager::WriteClock() {
  ShiFenText.SetText(TwoDigits(GameData::ChangJing.Hour()) + ":" + TwoDigits(GameData::ChangJing.Minute()));
}

// One block serves four bills, so a change to the electricity, the water or the rent rewrites them
// together.
void GameTextManager::WriteBills() {
  const ChangJingData& apartment = GameData::ChangJing;
  DianFei.Value.SetText(AmountText(apartment.DianFei));
  ShuiFei.Value.SetText(AmountText(apartment.ShuiFei));
  WangFei.Value.SetText(std::to_string(apartment.BroadbandFeiMonth()));
  FangZu.Value.SetText(std::to_string(apartment.HouseRent()));
}

void GameTextManager::WriteCash() { XianJin.Value.SetText(CashText()); }

}  // namespace oneroom
