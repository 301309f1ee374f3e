/*
 * Shows one row for each of three suitors, with a button to befriend him that gives way to a label
 * once he is a friend. The arrays of facts, contact::kSuitors and the friend flags in GameData are
 * all indexed by the same suitor number. A press records the friendship, redraws the row from the
 * stored flag and then has the chat screen list its contacts again.
 */
#include "events/blind_date_screen.h"

#include <array>
#include <string>

#include "core/cast.h"
#include "core/records/game_data.h"
#include "core/records/story_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "events/chat_screen.h"
#include "events/suitors.h"
#include "platform/text.h"

namespace oneroom {

namespace {

// These three arrays run in the order of the suitor numbers, since Description uses one index for
// all of them; moving an entry in one alone would mix up two men.
constexpr std::array NianLinZu = {30, 28, 25};          // ages
constexpr std::array ShenGaoZu = {170, 175, 180};       // heights
constexpr std::array ShouRuZu = {15000, 24000, 60000};  // incomes

std::string Description(std::size_t suitor) {
  const std::array lines = {
      Spaced(game_ui::kSuitorName, ContactName(contact::kSuitors[suitor])),
      Spaced(game_ui::kSuitorAge, std::to_string(NianLinZu[suitor])),
      GameUi(game_ui::kSuitorHeight) + " " + std::to_string(ShenGaoZu[suitor]) + GameUi(game_ui::kCentimetres),
      Spaced(game_ui::kSuitorIncome, std::to_string(ShouRuZu[suitor])),
  };
  return Join(lines, "\n");
}

}  // namespace

XiangQinController::XiangQinController()
    : Controller("XiangQinController"), XiangQinJieMian(this, "XiangQinJieMian", GameUi(game_ui::kBlindDate)) {
  for (const std::size_t suitor : {kLibrarian, kVet, kSwindler}) Candidates.Add(suitor);
}

XiangQinController::Candidate::Candidate(std::size_t suitor)
    : Row(std::to_string(contact::kSuitors[suitor])),
      suitor_(suitor),
      Portrait(this, "Portrait", ContactPortrait(contact::kSuitors[suitor])),
      MiaoShuText(this, "MiaoShuText", Description(suitor)),
      JiaWeiHaoYouButton(this, "JiaWeiHaoYouButton", GameUi(game_ui::kAddFriend), [this] { Befriend(); }),
      AddedText(this, "AddedText", GameUi(game_ui::kAlreadyFriends)) {
  // A row can be built for a man who is already a friend, so the flag is consulted here and not
  // just after a press.
  AnNiuUpdate();
}

void XiangQinController::Candidate::Befriend() {
  SettingController::PlayButtonSound();
  BefriendSuitor(suitor_);
  AnNiuUpdate();
  // The contact list admits a suitor only while he is in touch, so it is rebuilt after the
  // friendship is recorded.
  ShiJianController::GetInstance().ZhuangRuLianXiRen();
}

void XiangQinController::Candidate::AnNiuUpdate() {
  const bool added = GameData::ShiJian.isNanHaoYou[suitor_];
  JiaWeiHaoYouButton.SetShown(!added);
  AddedText.SetShown(added);
}

}  // namespace oneroom
