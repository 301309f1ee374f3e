#include "events/blind_date_screen.h"

#include <array>
#include <string>

#include "core/cast.h"
#include "core/records/game_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/wording.h"
#include "events/chat_screen.h"
#include "events/suitors.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kName = 9101;
constexpr int kAge = 9102;
constexpr int kHeight = 9103;
constexpr int kIncome = 9104;
constexpr int kAddFriend = 9105;
constexpr int kCentimetres = 9106;
constexpr int kAdded = 22003;

constexpr std::array NianLinZu = {30, 28, 25};          // ages
constexpr std::array ShenGaoZu = {170, 175, 180};       // heights
constexpr std::array ShouRuZu = {15000, 24000, 60000};  // incomes

std::string Description(std::size_t suitor) {
  const std::array lines = {
      Spaced(kName, ContactName(contact::kSuitors[suitor])),
      Spaced(kAge, std::to_string(NianLinZu[suitor])),
      GameUi(kHeight) + " " + std::to_string(ShenGaoZu[suitor]) + GameUi(kCentimetres),
      Spaced(kIncome, std::to_string(ShouRuZu[suitor])),
  };
  return Join(lines, "\n");
}

}  // namespace

XiangQinController::XiangQinController()
    : Controller("XiangQinController"), XiangQinJieMian(this, "XiangQinJieMian", GameUi(label::kBlindDate)) {
  for (const std::size_t suitor : {kLibrarian, kVet, kSwindler}) Candidates.Add(suitor);
}

XiangQinController::Candidate::Candidate(std::size_t suitor)
    : Row(std::to_string(contact::kSuitors[suitor])),
      suitor_(suitor),
      Portrait(this, "Portrait", ContactPortrait(contact::kSuitors[suitor])),
      MiaoShuText(this, "MiaoShuText", Description(suitor)),
      JiaWeiHaoYouButton(this, "JiaWeiHaoYouButton", GameUi(kAddFriend), [this] { Befriend(); }),
      AddedText(this, "AddedText", GameUi(kAdded)) {
  AnNiuUpdate();
}

void XiangQinController::Candidate::Befriend() {
  SettingController::PlayButtonSound();
  BefriendSuitor(suitor_);
  AnNiuUpdate();
  ShiJianController::GetInstance().ZhuangRuLianXiRen();
}

void XiangQinController::Candidate::AnNiuUpdate() {
  const bool added = GameData::ShiJian.isNanHaoYou[suitor_];
  JiaWeiHaoYouButton.SetShown(!added);
  AddedText.SetShown(added);
}

}  // namespace oneroom
