#include "core/apartment/buff_bar.h"

#include <utility>

#include "core/cast.h"
#include "core/clock/buffs.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/tables/game_config.h"
#include "core/tables/images_data.h"
#include "core/tables/localization_data.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// What the name of the portrait ends in: ill, unhappy, smiling, or nothing.
const char* Expression() {
  using enum BuffType;
  const auto holds = [](auto... types) { return (GameData::Player.HasBuff(types) || ...); };
  if (IsIll()) return "Bing";
  if (holds(JiE, XiangShangCeSuo, XinQingDiLuo, EMeng, Kun, ZangXiXi)) return "BuKaiXin";
  if (holds(ZiRun, MeiMeng, YuYue, ChiBaoHeZu)) return "Xiao";
  return "";
}

std::string DescriptionOf(const Buff& buff) {
  const std::string& text = LocalizationData::Game_Buff_Name_csv.GetDataByIdAndName(buff.ID, "des");
  switch (buff.TypeName) {
    case BuffType::JiE:
    case BuffType::Kun:
      return Fill(text, {{"*", GameConfig::BuffConfig.Int(buff.ID, "time") / kMinutesPerDay}});
    case BuffType::ZangXiXi:
      return Fill(text, {{"*", ChangJingData::QingJieYaoQiu}});
    default:
      return text;
  }
}

// The buffs that a scene starts with: the season's, and those of a full stomach and a cheerful mood.
void DiYiCiZengJiaBuff() {
  UpdateSeasonBuff();
  if (GameData::Player.BaoShi() >= 100) AddBuff(BuffType::ChiBaoHeZu);
  if (GameData::Player.XinQing() >= 100) AddBuff(BuffType::YuYue);
}

}  // namespace

// A finger cannot hover, so a tap shows the tooltip too; it then stays until the next touch on the room.
BuffController::BuffCellController::BuffCellController(BuffController& bar, std::shared_ptr<const Buff> buff)
    : Row(std::to_string(buff->ID)),
      DataInThis(std::move(buff)),
      ImageInThis(this, "ImageInThis", [this, &bar] { bar.Enter(*DataInThis); }) {
  ImageInThis.SetSprite(ImagesData::BuffImageDic[GameConfig::BuffConfig.GetDataByIdAndName(DataInThis->ID, "ziyuan")]);
  ImageInThis.on_enter = ImageInThis.on_click;
  ImageInThis.on_exit = [&bar] { bar.Exit(); };
}

BuffController::BuffController()
    : Controller("BuffController"),
      portrait_([this] { TouXiang.SetSprite(PortraitOf(GameData::Player.ThisPlayerRenWuType) + Expression()); }) {
  Exit();
}

void BuffController::Start() {
  DiYiCiZengJiaBuff();
  ZhuangRuBuff();
  UpdateTouXiang();
}

void BuffController::Enter(const Buff& buff) {
  NameText.SetText(Highlighted(NameIn(LocalizationData::Game_Buff_Name_csv, buff.ID)));
  DesText.SetText(DescriptionOf(buff));
  XiaoGuoText.SetText(buff.GetXiaoGuoShuoMing());
  TimeText.SetText(buff.GetTimeXianShi());
  BuffTipsGO.SetShown(true);
}

// Buffs only ever join at the end of the list, so a cell that is out of step belongs to one that has gone.
void BuffController::ZhuangRuBuff() {
  std::size_t place = 0;
  for (const auto& buff : GameData::Player.PlayerBuffList) {
    while (place < BuffContent.size() && BuffContent[place].DataInThis != buff) BuffContent.Remove(BuffContent[place]);
    if (place == BuffContent.size()) BuffContent.Add(*this, buff);
    ++place;
  }
  while (place < BuffContent.size()) BuffContent.Remove(BuffContent[place]);
}

}  // namespace oneroom
