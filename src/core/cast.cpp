/*
 * Finds the names and sprites of characters, contacts and game modes. Playable characters go
 * through kCast by the index of their type, contacts by their id with the system contact handled
 * apart, and modes by an offset into the text rows.
 */
#include "core/cast.h"

#include <array>

#include "core/records/contact_data.h"
#include "core/tables/images_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/character_selection_ui.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tables/text_rows/mode_ui.h"

namespace oneroom {

namespace {

constexpr const char* kDefaultPortrait = "RenWu/default";

// Holds the row of the name and not the text, so NameOf reads the table at each call.
struct Member {
  int name;  // a row of CharacterSelection_UI
  const char* figure;
  const char* portrait;
};

// By RenWuType.
constexpr std::array<Member, 6> kCast{{
    {character_selection_ui::kZhaiNanName, "Figure/ZhaiNan", "RenWu/ZhaiNanTou"},
    {character_selection_ui::kShenLvName, "Figure/ShenLv", "RenWu/ShenLvTou"},
    {character_selection_ui::kBaiJvYiName, "Figure/BaiJvYi", "RenWu/BaiTou"},
    {character_selection_ui::kMeiQianName, "Figure/MeiQian", "RenWu/QiongTou"},
    {character_selection_ui::kWuCaiName, "Figure/WuCai", "RenWu/WuTou"},
    {character_selection_ui::kShiYiName, "Figure/ShiYi", "RenWu/YiTou"},
}};

}  // namespace

// The index is not checked against the six rows of kCast, so a new RenWuType needs a row there, in
// the place of its enum value.
const std::string& NameOf(RenWuType character) { return CharacterSelectionUi(kCast[IndexOf(character)].name); }
std::string FigureOf(RenWuType character) { return kCast[IndexOf(character)].figure; }
std::string PortraitOf(RenWuType character) { return kCast[IndexOf(character)].portrait; }

std::string ChatPortraitOf(RenWuType character) {
  // The third main character gives "RenWu/BaiTou_Fan"; one that is not a main character gets the
  // default portrait with no ending.
  return IsMainCharacter(character) ? PortraitOf(character) + "_Fan" : kDefaultPortrait;
}

const std::string& ContactName(int contact_id) {
  if (contact_id == contact::kSystem) return GameUi(game_ui::kSystemName);
  return LocalizationData::ShiJian_JueSe_Name_csv.GetDataByIdAndName(contact_id, "des");
}

std::string ContactPortrait(int contact_id) {
  // The image table is keyed by text, so the id 12 is looked up as "12".
  return contact_id == contact::kSystem ? kDefaultPortrait : ImagesData::RenWuImageDic[std::to_string(contact_id)];
}

// Mode_UI begins with the modes, in their order.
const std::string& NameOf(GameModes mode) { return ModeUi(mode_ui::kPuTongName + static_cast<int>(mode)); }

}  // namespace oneroom
