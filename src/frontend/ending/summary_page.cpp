/*
 * Composes the summary that follows the endings of a full run. The constructor reads the finished
 * run from GameData and fills every field once; nothing refreshes them later, so the run's records
 * must be complete before the page is created. DailyLifeText supplies the paragraph of counts.
 */
#include "frontend/ending/summary_page.h"

#include <utility>

#include "core/cast.h"
#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/end_text.h"
#include "core/wording.h"
#include "events/story.h"
#include "platform/text.h"

namespace oneroom {
namespace {

std::string DailyLifeText() {
  // ShenLv's summary leaves out the line about asking parents for money.
  const bool could_ask_parents = InStoryOf(RenWuType::ZhaiNan) || InStoryOf(RenWuType::BaiJvYi);
  std::string text = EndText(end_text::kMeals) + EndText(end_text::kDrinksAndSnacks) + EndText(end_text::kPastimes);
  if (could_ask_parents) text += EndText(end_text::kAskedParents);
  text += EndText(end_text::kTravel);

  const TongJiData& statistics = GameData::TongJi;
  // The rows are joined first and filled in one go, so the numbering of the placeholders runs
  // across all of them.
  return Fill(text, {{"[c1]", statistics.ZhengCanCiShu},
                     {"[c2]", statistics.YinLiaoCiShu},
                     {"[c3]", statistics.KeLeCiShu},
                     {"[c4]", statistics.LingShiCiShu},
                     {"[c5]", statistics.YunDongTime},
                     {"[c6]", statistics.WanYouXiTime},
                     {"[c7]", statistics.YaoQianCiShu},
                     {"[c8]", statistics.LvYouZongDays()}});
}

}  // namespace

// Built together with the end screen, even after a run that was cut short; EndManager decides
// whether it is shown.
SummaryPage::SummaryPage(ui::Element* parent, std::string name) : Group(parent, std::move(name)) {
  const PlayerData& player = GameData::Player;
  Figure.SetSprite(FigureOf(player.ThisPlayerRenWuType));
  LinShiMiaoShu.SetText(DailyLifeText());

  Mode.SetText(NameOf(GameData::ThisGameMode));
  Character.SetText(EndText(end_text::kCharacter) + NameOf(player.ThisPlayerRenWuType));
  Heading.SetText(EndText(end_text::kAttributesHeading));
  for (const Attribute attribute : kAllAttributes) {
    Attributes.Add(IconOf(attribute), NameOf(attribute) + "  " + std::to_string(player.Total(attribute)));
  }
  Total.SetText(EndText(end_text::kAttributeTotal) + std::to_string(player.ZongShuXing()));
  // The same total that IncomeTier turns into an ending and GengXinBestJiLu enters as a record.
  Income.SetText(EndText(end_text::kTotalIncome) + AmountText(GameData::TongJi.ZongShouRu));
}

}  // namespace oneroom
