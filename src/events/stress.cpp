#include "events/stress.h"

#include <algorithm>
#include <array>

#include "core/clock/buffs.h"
#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "events/story.h"
#include "events/story_widgets.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

namespace {

using Story = ShiJianData;

constexpr float kMostStress = 101;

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
      GameUi(game_ui::kStressHeading),
      Cause(Fill(GameUi(game_ui::kMuchCash), {{"[m]", Story::MoneyMax}}), -Story::MoneyDuoYaLiBianHua),
      Cause(Fill(GameUi(game_ui::kSomeCash), {{"[m1]", Story::MoneyMin}, {"[m2]", Story::MoneyMid}}),
            Story::MoneyZhongYaLiBianHua),
      Cause(Fill(GameUi(game_ui::kLittleCash), {{"[m]", Story::MoneyMin}}), Story::MoneyShaoYaLiBianHua),
      Cause(GameUi(game_ui::kMinorIllness), Story::XiaoBingYaLiBianHua),
      Cause(GameUi(game_ui::kMajorIllness), Story::DaBingYaLiBianHua),
      Cause(GameUi(game_ui::kBadNews), Story::HuaiShiJianYaLiBianHua),
      Cause(GameUi(game_ui::kGoodNews), -Story::HaoShiJianYaLiBianHua),
      Cause(GameUi(game_ui::kFathersMessage), Story::FuMianXiaoXiYaLiBianHua),
      GameUi(game_ui::kStressAdvice),
  };
  return Join(lines, "\n");
}

}  // namespace oneroom
