/*
 * Carries out a bot's taps through the driver and works out how much of its cash is free to spend.
 * Taps end in Settle, which waits while a covering screen is on top and then throws RunEnded if
 * the run is over. Habits can therefore tap one thing after another without checking either, but
 * must expect to be left at any tap.
 */
#include "playtest/bots/bot.h"

#include <algorithm>

#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "events/story.h"
#include "platform/ui/screen.h"

namespace oneroom::playtest {
namespace {

constexpr float kPocketMoney = 2500;    // for food, water and electricity
constexpr float kHospitalMoney = 3000;  // and as much again for a treatment that had to wait
constexpr float kWorryingStress = 65;
constexpr int kMostScreensOpen = 8;

}  // namespace

void Bot::Tap(std::string_view name) {
  game.Tap(name);
  Settle();
}

void Bot::Tap(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Tap(name);
}

void Bot::Tap(ui::Element& element) {
  game.Tap(element);
  Settle();
}

void Bot::SwitchOn(std::string_view toggle) {
  // A toggle that is on already is left alone, since a tap could switch it off.
  if (ui::Element& element = game.Find(toggle); !element.state().checked) Tap(element);
}

void Bot::CloseScreens() {
  Settle();
  // Eight right clicks are allowed. If a screen is still open after them, the bot fails with its
  // name instead of clicking for ever.
  for (int closed = 0; ui::Screen::Top() != nullptr; ++closed) {
    if (closed == kMostScreensOpen) throw Failure(ui::Screen::Top()->name() + " does not close");
    game.RightClick();
    Settle();
  }
}

// The wait comes first, because the action being waited for may be what ends the run.
void Bot::Settle() {
  if (ui::Screen::Top() != nullptr && ui::Screen::Top()->layer() == ui::Layer::kCover) game.WaitForAction();
  if (IsRunOver()) throw RunEnded();
}

// The result is negative when the cash does not cover the reserve, and callers use the sign. In
// BaiJvYi's story the reserve starts at 2500 + 6000 = 8500, or at 5500 for a bot that neglects its
// bills, which then skips rent and stress.
float Bot::SpareCash(int days) const {
  const ChangJingData& home = GameData::ChangJing;
  float reserve = kPocketMoney;
  const bool careless = plan.neglect == Neglect::kBills;
  if (InStoryOf(RenWuType::BaiJvYi)) reserve += careless ? kHospitalMoney : 2 * kHospitalMoney;
  if (careless) return home.Money() - reserve;
  // With the default of a whole month this holds on any day, so the rent is set aside.
  if (home.Day() + days >= kDaysPerMonth) reserve += static_cast<float>(home.HouseRent());
  // ShenLv gains a point of stress on each day that she is short of cash.
  const bool worried = GameData::ShiJian.YaLiZhi() + static_cast<float>(days) > kWorryingStress;
  if (InStoryOf(RenWuType::ShenLv) && worried && days >= kDaysPerWeek) reserve += ShiJianData::MoneyMid;
  return home.Money() - reserve;
}

}  // namespace oneroom::playtest
