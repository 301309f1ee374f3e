#include "core/cast.h"

#include <array>

#include "core/records/contact_data.h"
#include "core/tables/images_data.h"
#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

constexpr int kSystemName = 22001;  // Game_UI
constexpr const char* kDefaultPortrait = "RenWu/default";

struct Member {
  int name;  // a row of CharacterSelection_UI
  const char* figure;
  const char* portrait;
};

// By RenWuType.
constexpr std::array<Member, 6> kCast{{
    {101, "Figure/ZhaiNan", "RenWu/ZhaiNanTou"},
    {201, "Figure/ShenLv", "RenWu/ShenLvTou"},
    {301, "Figure/BaiJvYi", "RenWu/BaiTou"},
    {9201, "Figure/MeiQian", "RenWu/QiongTou"},
    {9101, "Figure/WuCai", "RenWu/WuTou"},
    {9301, "Figure/ShiYi", "RenWu/YiTou"},
}};

}  // namespace

const std::string& NameOf(RenWuType character) { return CharacterSelectionUi(kCast[IndexOf(character)].name); }
std::string FigureOf(RenWuType character) { return kCast[IndexOf(character)].figure; }
std::string PortraitOf(RenWuType character) { return kCast[IndexOf(character)].portrait; }

std::string ChatPortraitOf(RenWuType character) {
  return IsMainCharacter(character) ? PortraitOf(character) + "_Fan" : kDefaultPortrait;
}

const std::string& ContactName(int contact_id) {
  if (contact_id == contact::kSystem) return GameUi(kSystemName);
  return LocalizationData::ShiJian_JueSe_Name_csv.GetDataByIdAndName(contact_id, "des");
}

std::string ContactPortrait(int contact_id) {
  return contact_id == contact::kSystem ? kDefaultPortrait : ImagesData::RenWuImageDic[std::to_string(contact_id)];
}

// Mode_UI begins with the modes, in their order.
const std::string& NameOf(GameModes mode) { return ModeUi(1 + static_cast<int>(mode)); }

}  // namespace oneroom
