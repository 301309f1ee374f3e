#include "core/cast.h"

#include <array>

#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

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

// Mode_UI begins with the modes, in their order.
const std::string& NameOf(GameModes mode) { return ModeUi(1 + static_cast<int>(mode)); }

}  // namespace oneroom
