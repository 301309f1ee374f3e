#include "frontend/ending/summary_page.h"

#include <utility>

#include "core/cast.h"
#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "core/wording.h"
#include "events/story.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of End_Text.
constexpr int kAttributesHeading = 1001;
constexpr int kAttributeTotal = 1002;
constexpr int kIncome = 1003;
constexpr int kCharacter = 1005;
constexpr int kMeals = 2001;
constexpr int kDrinksAndSnacks = 2002;
constexpr int kPastimes = 2003;
constexpr int kAskedParents = 2004;
constexpr int kTravel = 2005;

std::string DailyLifeText() {
  const bool could_ask_parents = InStoryOf(RenWuType::ZhaiNan) || InStoryOf(RenWuType::BaiJvYi);
  std::string text = EndText(kMeals) + EndText(kDrinksAndSnacks) + EndText(kPastimes);
  if (could_ask_parents) text += EndText(kAskedParents);
  text += EndText(kTravel);

  const TongJiData& statistics = GameData::TongJi;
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

SummaryPage::SummaryPage(ui::Element* parent, std::string name) : Group(parent, std::move(name)) {
  const PlayerData& player = GameData::Player;
  Figure.SetSprite(FigureOf(player.ThisPlayerRenWuType));
  LinShiMiaoShu.SetText(DailyLifeText());

  Mode.SetText(NameOf(GameData::ThisGameMode));
  Character.SetText(EndText(kCharacter) + NameOf(player.ThisPlayerRenWuType));
  Heading.SetText(EndText(kAttributesHeading));
  for (const Attribute attribute : kAllAttributes) {
    Attributes.Add(IconOf(attribute), NameOf(attribute) + "  " + std::to_string(player.Total(attribute)));
  }
  Total.SetText(EndText(kAttributeTotal) + std::to_string(player.ZongShuXing()));
  Income.SetText(EndText(kIncome) + AmountText(GameData::TongJi.ZongShouRu));
}

}  // namespace oneroom
