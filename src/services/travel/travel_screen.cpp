/*
 * Builds the travel screen's two lists and starts a trip from the row the player picks. Each
 * showing rebuilds both lists from the current visits, discounts and combinations, so a row is a
 * snapshot and never updates itself. A departure goes from the row's button through the checks and
 * payment in DianJiChuFa to YunXingChuFa, which closes the screen and passes the controller's
 * combinations on to LvYou.
 */
#include "services/travel/travel_screen.h"

#include <string>

#include "core/clock/buffs.h"
#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "services/travel/trip.h"

namespace oneroom {

namespace {

std::string PostcardOf(int id) { return "LvYou/" + std::to_string(id); }

std::string Describe(const Destination& destination) {
  const int visits = GameData::TongJi.LvYouQuGuoCiShuDic[destination.id];
  return GameUi(game_ui::kGains) + ' ' + NameOf(Attribute::ChuangYi) + "<color=#ffff00>+" +
         std::to_string(destination.tg_chuangyi) + "</color>\n" +
         Fill(GameUi(game_ui::kTravelRandomPoints), {{"[sx]", destination.tg_shuxing}}) + '\n' +
         Fill(GameUi(game_ui::kVisits), {{"[n]", visits}});
}

std::string Describe(const LvYouXiaoGuo& combination) {
  std::string text;
  for (const int id : combination.ZuHeIDList) {
    // GainText sets the visited names apart, so the player can see which destinations are still
    // missing.
    text += (GameData::TongJi.isLvYouQuGuo(id) ? GainText(TravelName(id)) : TravelName(id)) + "  ";
  }
  // The second figure is the gain of a whole day: 0.01 a minute gives 0.01 * 60 * 24 = 14.4.
  return Fill(text + '\n' + GameUi(game_ui::kRouteEffectLead) + '\n' + GameUi(game_ui::kRouteEffect),
              {{"[s]", combination.GetShuXingName()},
               {"[n1]", Shortest(combination.ZengJia)},
               {"[n2]", Shortest(combination.ZengJia * kMinutesPerHour * 24)}});
}

}  // namespace

// destination_ has to stay declared ahead of the texts, because members are initialised in
// declaration order and DaysText and Describe read it.
LvYouCellController::LvYouCellController(int id)
    : Row(std::to_string(id)),
      destination_(id),
      Image(this, "Image", PostcardOf(id)),
      NameText(this, "NameText", TravelName(id)),
      TimeText(this, "TimeText", DaysText(destination_.day)),
      MiaoShuText(this, "MiaoShuText", Describe(destination_)),
      DiscountText(this, "DiscountText", GameUi(game_ui::kDiscounted)),
      ChuFaButton(this, "ChuFaButton", GameUi(game_ui::kDepart), [this] { DianJiChuFa(); }) {
  // Price already includes any discount, so the highlight only marks the figure and changes
  // nothing in it.
  const std::string price = std::to_string(destination_.Price());
  DiscountText.SetShown(destination_.IsDiscounted());
  MoneyText.SetText(destination_.IsDiscounted() ? Highlighted(price) : price);
}

// Cash is checked before illness, so a player who is both short of cash and ill hears only about
// the cash. Nothing is paid unless both checks pass.
void LvYouCellController::DianJiChuFa() {
  const auto price = static_cast<float>(destination_.Price());
  if (!CanAfford(price)) {
    ShowNotEnoughCash();
  } else if (IsIll()) {
    ShowNotice(GameText(game_text::kTooIllToTravel));
  } else {
    Pay(price);
    LvYouController::GetInstance().YunXingChuFa(destination_);
  }
}

LvYouXiaoGuoCellController::Postcard::Postcard(int id) : Image(this, "Image", PostcardOf(id)) {
  // The visit is looked up once, when the row is made; a later visit shows after the list is
  // rebuilt.
  if (!GameData::TongJi.isLvYouQuGuo(id)) Image.SetTone("muted");
}

LvYouXiaoGuoCellController::LvYouXiaoGuoCellController(const LvYouXiaoGuo& combination)
    : Row(std::to_string(combination.ID)),
      BiaoTiText(this, "BiaoTiText", TravelName(combination.ID)),
      JiHuoText(this, "JiHuoText", GameUi(combination.isJiHuo ? game_ui::kRouteActive : game_ui::kRouteInactive)),
      MiaoShuText(this, "MiaoShuText", Describe(combination)) {
  if (!combination.isJiHuo) JiHuoText.SetTone("muted");
  for (const int id : combination.ZuHeIDList) Postcards.Add(id);
}

// LvYouFenYe is declared before XiaoGuoFenYe and so registers first, which makes the destinations
// the page that starts open.
LvYouController::LvYouController()
    : Controller("LvYouController"),
      LvYouJieMian(this, "LvYouJieMian", GameUi(game_ui::kTravelTitle), GameUi(game_ui::kTravelNote)),
      LvYouFenYe(&LvYouJieMian, tabs_, "LvYou", GameUi(game_ui::kDestinationsTab)),
      XiaoGuoFenYe(&LvYouJieMian, tabs_, "XiaoGuo", GameUi(game_ui::kCombinationsTab)) {
  LvYouJieMian.on_show = [this] { DaKaiJieMian_Qian(); };
}

void LvYouController::DaKaiJieMian_Qian() {
  LvYouJieMian.XianJinGengXin();
  // Without clearing, each opening would add a second set of rows below the old ones.
  LvYouContent.Clear();
  for (const int id : kLvYouAllID) LvYouContent.Add(id);
  XiaoGuoContent.Clear();
  for (const LvYouXiaoGuo& combination : combinations.all()) XiaoGuoContent.Add(combination);
}

void LvYouController::YunXingChuFa(const Destination& destination) {
  // Clicking the close button, rather than hiding the panel, makes a departure take the same path
  // as closing by hand.
  LvYouJieMian.GuanBiButton.Click();
  LvYou(destination, combinations);
}

}  // namespace oneroom
