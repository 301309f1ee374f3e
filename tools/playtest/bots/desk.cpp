/*
 * Works a career's screen for a bot: opens tabs, taps cards, fills in the creation form and spends
 * ability points. Each visit starts by closing what is open, so the methods can be called in any
 * order and from any screen. CanUnlock and BestPicks only read the records; Unlock does the
 * spending and does not check the cost itself, so callers ask CanUnlock first.
 */
#include "playtest/bots/desk.h"

#include <algorithm>

#include "careers/frame/work_card.h"
#include "events/story.h"

namespace oneroom::playtest {
namespace {

constexpr float kTrendBonus = 0.1f;

std::string_view DockButtonOf(const Career& career) {
  switch (career.attribute) {
    case Attribute::XieZuo:
      return "XieZuoButton";
    case Attribute::MeiShu:
      return "HuiHuaButton";
    case Attribute::YinYue:
      return "YinYueButton";
    default:
      return "BianChengButton";
  }
}

ui::Element& ChildOf(const ui::Element& parent, std::string_view name) {
  const auto child = std::ranges::find(parent.children(), name, &ui::Element::name);
  if (child == parent.children().end()) throw Failure(parent.name() + " has no " + std::string(name));
  return **child;
}

// What is left of an attribute once the points held by abilities are taken off.
int FreePoints(Attribute attribute) {
  return GameData::Player.Total(attribute) - GameData::Player.NengLiZhanYongNum(attribute);
}

}  // namespace

void Desk::Open(std::string_view tab) {
  bot_.CloseScreens();
  bot_.Tap(DockButtonOf(career_));
  bot_.SwitchOn(std::string(tab) + "Toggle");
}

void Desk::TapCard(std::string_view tab, const WorkData& work, std::string_view button) {
  Open(tab);
  for (ui::Element* row : bot_.game.Find(std::string(tab) + "Content").children()) {
    // Cards are matched by address, so `work` must be the very object in the career's list or the
    // market, not a copy. The loop ends with the tap, which may remove the row.
    if (dynamic_cast<WorkCard&>(*row).work() == &work) return bot_.Tap(ChildOf(*row, button));
  }
  throw Failure("a work has no card under " + std::string(tab));
}

bool Desk::WorkOn(const WorkData& work) {
  // Asks for one session's worth of inspiration, not for the whole work, and does so before any
  // screen opens.
  if (!HasInspirationFor(work.DanCiGongZuoTime())) return false;
  TapCard("DangQianWork", work, "GongZuoButton");
  return true;
}

void Desk::Practise() {
  Open("DangQianWork");
  bot_.Tap("ZiYouLianXiButton");
}

void Desk::Create(std::string_view form, std::string_view title, const std::vector<Choice>& choices) {
  Open("ChuangZuo");
  bot_.SwitchOn("FormTabs/" + std::string(form) + "/ThisToggle");
  bot_.game.Type("ZiDingYiBiaoTi", title);
  for (const auto& [section, ids] : choices) {
    // Whatever an earlier hand left picked has to go first.
    for (const bool wanted : {false, true}) {
      for (const ui::Element* cell : bot_.game.Find("Forms/" + std::string(section) + "/Content").children()) {
        ui::Element& toggle = ChildOf(*cell, "ThisToggle");
        if (Contains(ids, std::stoi(cell->name())) == wanted && toggle.state().checked != wanted) bot_.Tap(toggle);
      }
    }
  }
  bot_.Tap("XinZengButton");
}

// The costs are added up per kind of points, since abilities that fit one by one may not fit
// together: 300 and 400 fail against 600 free. An id that is neither a style nor a theme cannot be
// bought here, so it passes only if it is unlocked already.
bool Desk::CanUnlock(std::span<const int> abilities) const {
  int skill = 0;
  int creativity = 0;
  for (const int id : abilities) {
    if (career_.HasUnlocked(id)) continue;
    if (IsStyle(id)) {
      skill += career_.abilities.Int(id, career_.cost_column);
    } else if (IsTheme(id)) {
      creativity += career_.abilities.Int(id, "js_chuangyi");
    } else {
      return false;
    }
  }
  // A cost of nothing passes even where the free points are below zero.
  return (skill == 0 || skill <= FreePoints(career_.attribute)) &&
         (creativity == 0 || creativity <= FreePoints(Attribute::ChuangYi));
}

void Desk::Unlock(std::span<const int> abilities) {
  for (const int id : abilities) {
    if (career_.HasUnlocked(id)) continue;
    Open("DangQianWork");
    bot_.Tap({"NengLiJieSuoButton", InRow(id, "JieSuoButton"), "QueRenButton"});
  }
  // Done even if there was nothing to unlock, so callers can count on having no screen open.
  bot_.CloseScreens();
}

// From each candidate in turn, it adds whatever helps most.
std::vector<int> Desk::BestPicks(std::span<const int> candidates, std::size_t count, const Combinations& combinations,
                                 std::vector<int> given) const {
  // How well a set sells: the factor for the combination times the factor for the trends.
  const auto appeal = [&](const std::vector<int>& picks) {
    return CombinationFactor(combinations, picks) * TrendFactor(career_.trends, picks, kTrendBonus);
  };
  const auto best_with_one_more = [&](const std::vector<int>& picks) {
    std::vector<int> best;
    for (const int id : candidates) {
      std::vector<int> longer = picks;
      longer.push_back(id);
      if (!Contains(picks, id) && (best.empty() || appeal(longer) > appeal(best))) best = std::move(longer);
    }
    return best;
  };
  std::vector<int> best;
  const auto consider = [&](const std::vector<int>& picks) {
    // Cost is looked at only here, when a set is complete; while it grows, the picks go by appeal
    // alone.
    if ((best.empty() || appeal(picks) > appeal(best)) && CanUnlock(picks)) best = picks;
  };
  const std::size_t size = given.size() + count;
  for (const int first : candidates) {
    std::vector<int> picks = given;
    for (picks.push_back(first); picks.size() < size;) picks = best_with_one_more(picks);
    consider(picks);
  }
  // One more set, of abilities already unlocked in the order of the candidates. They cost nothing
  // more, so it can still give a result when the sets above are too dear.
  for (const int id : candidates) {
    if (career_.HasUnlocked(id) && given.size() < size) given.push_back(id);
  }
  if (given.size() == size) consider(given);
  return best;
}

float WorkHoursPerDay() {
  if (GameData::ThisGameMode == GameModes::JiQiRen) return 20;
  return GameData::ThisGameMode == GameModes::KunNan ? 6 : 8;
}

// Inspiration limits just WuCai in FuJia; for others the answer is yes whatever the hours.
bool HasInspirationFor(int hours) { return !InFuJiaAs(RenWuType::WuCai) || GameData::ShiJian.LingGan >= hours; }

}  // namespace oneroom::playtest
