/*
 * Works out tooltip texts and shows them while the pointer is on an element. SetTip stores two
 * handlers on the element: entering it builds the text and hands it to the controller, and leaving
 * it hides both tooltips. Rows of the text table pass through TipText, which puts the current
 * figures into their placeholders.
 */
#include "core/tooltips/tips.h"

#include <utility>

#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/story_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr std::string_view kWarehouseRentTime = "23:30";

// Three placeholders take the same rent, so a row may quote it more than once.
std::string WithWarehouse(std::string_view text, int level) {
  const int rent = PlayerData::GetChuBanCangKuZuJin(level);
  const int capacity = PlayerData::GetChuBanCangKuRongLiang(level);
  return Fill(text, {{"[m]", rent}, {"[m1]", rent}, {"[m2]", rent}, {"[n]", capacity}, {"[t]", kWarehouseRentTime}});
}

std::string WithHours(std::string_view text, int first, int last, int length) {
  return Fill(text, {{"[t1]", first}, {"[t2]", last}, {"[t3]", length}});
}

// The pointer may leave an element when no controller exists. Find then gives null and nothing
// happens.
void HideTips() {
  if (TipsController* tips = TipsController::Find()) tips->Exit();
}

}  // namespace

void TipsController::Enter(int textID) { EnterText(TipText(textID), TipSize::kSmall); }

// An empty text hides the chosen tooltip, and the other one is left as it was.
void TipsController::EnterText(std::string_view s, TipSize size) {
  ui::Text& tip = size == TipSize::kSmall ? TipsText : BigTipsText;
  tip.SetText(s);
  tip.SetShown(!s.empty());
}

// Hides both, since the leave handler does not know which size was shown.
void TipsController::Exit() {
  TipsText.SetShown(false);
  BigTipsText.SetShown(false);
}

// At warehouse level 2, the tip for going up quotes level 3 and the one for going down level 1.
std::string TipText(int text_id) {
  const std::string& text = GameText(text_id);
  const int level = GameData::Player.ChuBanCangKuLevel;
  switch (text_id) {
    case game_text::kFinishNovelTip:
      return Fill(text, {{"*", PlayerData::XieZuoXiaoShuoWanJieMinNum}});
    case game_text::kFinishComicTip:
      return Fill(text, {{"*", PlayerData::WanJieManHuaMinZhangJieNum}});
    case game_text::kWarehouseUpTip:
      return WithWarehouse(text, level + 1);
    case game_text::kWarehouseDownTip:
      return WithWarehouse(text, level - 1);
    case game_text::kWarehouseTip:
      return WithWarehouse(text, level);
    case game_text::kVisitTip:
      return WithHours(text, ShiJianData::KanWangMinHour, ShiJianData::KanWangMaxHour, ShiJianData::DanCiKanWangHour);
    case game_text::kDateTip:
      return WithHours(text, ShiJianData::YueHuiTimeMin, ShiJianData::YueHuiTimeMax, ShiJianData::YueHuiTimeHour);
    default:
      return text;
  }
}

// Keeps the row number and not the text, so the figures are fresh at each pointing.
void SetTip(ui::Element& element, int text_id) {
  element.on_enter = [text_id] { TipsController::GetInstance().Enter(text_id); };
  element.on_exit = HideTips;
}

void SetTip(ui::Element& element, std::function<std::string()> text, TipSize size) {
  element.on_enter = [text = std::move(text), size] { TipsController::GetInstance().EnterText(text(), size); };
  element.on_exit = HideTips;
}

}  // namespace oneroom
