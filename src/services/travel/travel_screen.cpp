#include "services/travel/travel_screen.h"

#include <string>

#include "core/clock/buffs.h"
#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "services/travel/trip.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kDepart = 7101;
constexpr int kRandomPoints = 7102;
constexpr int kNote = 7103;
constexpr int kVisits = 7104;
constexpr int kActive = 7105;
constexpr int kInactive = 7106;
constexpr int kEffectLead = 7107;
constexpr int kEffect = 7108;
constexpr int kTitle = 23020;
constexpr int kDestinationsTab = 23021;
constexpr int kCombinationsTab = 23022;
constexpr int kDiscounted = 23023;

std::string PostcardOf(int id) { return "LvYou/" + std::to_string(id); }

std::string Describe(const Destination& destination) {
  const int visits = GameData::TongJi.LvYouQuGuoCiShuDic[destination.id];
  return GameUi(label::kGains) + ' ' + NameOf(Attribute::ChuangYi) + "<color=#ffff00>+" +
         std::to_string(destination.tg_chuangyi) + "</color>\n" +
         Fill(GameUi(kRandomPoints), {{"[sx]", destination.tg_shuxing}}) + '\n' +
         Fill(GameUi(kVisits), {{"[n]", visits}});
}

std::string Describe(const LvYouXiaoGuo& combination) {
  std::string text;
  for (const int id : combination.ZuHeIDList) {
    text += (GameData::TongJi.isLvYouQuGuo(id) ? GainText(TravelName(id)) : TravelName(id)) + "  ";
  }
  return Fill(text + '\n' + GameUi(kEffectLead) + '\n' + GameUi(kEffect),
              {{"[s]", combination.GetShuXingName()},
               {"[n1]", Shortest(combination.ZengJia)},
               {"[n2]", Shortest(combination.ZengJia * kMinutesPerHour * 24)}});
}

}  // namespace

LvYouCellController::LvYouCellController(int id)
    : Row(std::to_string(id)),
      destination_(id),
      Image(this, "Image", PostcardOf(id)),
      NameText(this, "NameText", TravelName(id)),
      TimeText(this, "TimeText", DaysText(destination_.day)),
      MiaoShuText(this, "MiaoShuText", Describe(destination_)),
      DiscountText(this, "DiscountText", GameUi(kDiscounted)),
      ChuFaButton(this, "ChuFaButton", GameUi(kDepart), [this] { DianJiChuFa(); }) {
  const std::string price = std::to_string(destination_.Price());
  DiscountText.SetShown(destination_.IsDiscounted());
  MoneyText.SetText(destination_.IsDiscounted() ? Highlighted(price) : price);
}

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
  if (!GameData::TongJi.isLvYouQuGuo(id)) Image.SetTone("muted");
}

LvYouXiaoGuoCellController::LvYouXiaoGuoCellController(const LvYouXiaoGuo& combination)
    : Row(std::to_string(combination.ID)),
      BiaoTiText(this, "BiaoTiText", TravelName(combination.ID)),
      JiHuoText(this, "JiHuoText", GameUi(combination.isJiHuo ? kActive : kInactive)),
      MiaoShuText(this, "MiaoShuText", Describe(combination)) {
  if (!combination.isJiHuo) JiHuoText.SetTone("muted");
  for (const int id : combination.ZuHeIDList) Postcards.Add(id);
}

LvYouController::LvYouController()
    : Controller("LvYouController"),
      LvYouJieMian(this, "LvYouJieMian", GameUi(kTitle), GameUi(kNote)),
      LvYouFenYe(&LvYouJieMian, tabs_, "LvYou", GameUi(kDestinationsTab)),
      XiaoGuoFenYe(&LvYouJieMian, tabs_, "XiaoGuo", GameUi(kCombinationsTab)) {
  LvYouJieMian.on_show = [this] { DaKaiJieMian_Qian(); };
}

void LvYouController::DaKaiJieMian_Qian() {
  LvYouJieMian.XianJinGengXin();
  LvYouContent.Clear();
  for (const int id : kLvYouAllID) LvYouContent.Add(id);
  XiaoGuoContent.Clear();
  for (const LvYouXiaoGuo& combination : combinations.all()) XiaoGuoContent.Add(combination);
}

void LvYouController::YunXingChuFa(const Destination& destination) {
  LvYouJieMian.GuanBiButton.Click();
  LvYou(destination, combinations);
}

}  // namespace oneroom
