#include "events/surgery.h"

#include <string>

#include "events/story.h"
#include "events/story_widgets.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace oneroom {
namespace {

constexpr int kDistantAffection = 20;  // each point above it is a percent of chance
constexpr float kLeastChance = 0.01f;
constexpr float kPointsToDoubleFee = 58;
constexpr int kDrawValues = 9900;  // in hundredths of a percent: from 99% on it cannot fail

}  // namespace

void Diagnose() {
  ShiJianData& story = GameData::ShiJian;
  const int closeness = Mother().HaoGan - kDistantAffection;
  story.DanWeiYongYaoFei = ShiJianData::YongYaoFeiJiZhi;
  if (closeness > 0) {
    story.ShouShuChengGongLv = static_cast<float>(closeness) / 100;
    return;
  }
  story.ShouShuChengGongLv = kLeastChance;
  const float surcharge = static_cast<float>(1 - closeness) * ShiJianData::YongYaoFeiJiZhi / kPointsToDoubleFee;
  story.DanWeiYongYaoFei += 10 * RoundToInt(surcharge / 10);
}

bool SurgerySucceeds() {
  const ShiJianData& story = GameData::ShiJian;
  const int draw = Random(story.ShouShuSuiJiZhongZhi).Int(0, kDrawValues);
  Log("ShiJiChengGongLv=" + std::to_string(draw));
  return draw <= TruncateToInt(story.ShouShuChengGongLv * 10000);
}

void RaiseSurgeryChance(float gain) {
  GameData::ShiJian.ShouShuChengGongLv += gain;
  StoryWidgets::GetInstance().ShouShuChengGongLvGengXin();
}

}  // namespace oneroom
