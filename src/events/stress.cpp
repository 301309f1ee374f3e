#include "events/stress.h"

#include <algorithm>
#include <array>

#include "core/clock/buffs.h"
#include "core/game_over/game_over.h"
#include "core/tables/localization_data.h"
#include "events/story.h"
#include "events/story_widgets.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using Story = ShiJianData;

constexpr float kMostStress = 101;

// Rows of Game_UI.
constexpr int kHeading = 9008;
constexpr int kMuchCash = 9009;
constexpr int kSomeCash = 9010;
constexpr int kLittleCash = 9011;
constexpr int kMinorIllness = 9012;
constexpr int kMajorIllness = 9013;
constexpr int kBadNews = 9015;
constexpr int kFathersMessage = 9016;
constexpr int kGoodNews = 9018;
constexpr int kAdvice = 9019;

std::string Cause(const std::string& text, float change) {
  return text + (change < 0 ? "    " : "    +") + Fixed(change, 1) + "%";
}

}  // namespace

void ShiJianData::SetYaLiZhi(float value) {
  _YaLiZhi = std::clamp(value, 0.0f, kMostStress);
  StoryWidgets* widgets = StoryWidgets::Find();
  if (widgets == nullptr || !InStoryOf(RenWuType::ShenLv)) return;
  widgets->YaLiZhiGengXin();
  if (_YaLiZhi >= kUnbearableStress) EndRun(EndTextType::YaLiManLe);
}

void AddStress(float change) {
  if (InStoryOf(RenWuType::ShenLv)) GameData::ShiJian.SetYaLiZhi(GameData::ShiJian.YaLiZhi() + change);
}

void YaLiDayBianHua() {
  const float cash = GameData::ChangJing.Money();
  if (cash >= Story::MoneyMax) {
    AddStress(-Story::MoneyDuoYaLiBianHua);
  } else if (cash < Story::MoneyMin) {
    AddStress(Story::MoneyShaoYaLiBianHua);
  } else if (cash < Story::MoneyMid) {
    AddStress(Story::MoneyZhongYaLiBianHua);
  }

  if (GameData::Player.HasBuff(BuffType::XiaoBing)) {
    AddStress(Story::XiaoBingYaLiBianHua);
  } else if (IsSeriouslyIll()) {
    AddStress(Story::DaBingYaLiBianHua);
  }
}

std::string StressExplanation() {
  const std::array lines = {
      GameUi(kHeading),
      Cause(Fill(GameUi(kMuchCash), {{"[m]", Story::MoneyMax}}), -Story::MoneyDuoYaLiBianHua),
      Cause(Fill(GameUi(kSomeCash), {{"[m1]", Story::MoneyMin}, {"[m2]", Story::MoneyMid}}),
            Story::MoneyZhongYaLiBianHua),
      Cause(Fill(GameUi(kLittleCash), {{"[m]", Story::MoneyMin}}), Story::MoneyShaoYaLiBianHua),
      Cause(GameUi(kMinorIllness), Story::XiaoBingYaLiBianHua),
      Cause(GameUi(kMajorIllness), Story::DaBingYaLiBianHua),
      Cause(GameUi(kBadNews), Story::HuaiShiJianYaLiBianHua),
      Cause(GameUi(kGoodNews), -Story::HaoShiJianYaLiBianHua),
      Cause(GameUi(kFathersMessage), Story::FuMianXiaoXiYaLiBianHua),
      GameUi(kAdvice),
  };
  return Join(lines, "\n");
}

}  // namespace oneroom
