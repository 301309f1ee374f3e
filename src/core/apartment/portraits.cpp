/*
 * Builds sprite paths from tables indexed by enum position, so their order must match RenWuType
 * and Expression: the third character when ill gives "RenWu/BaiTouBing".
 */
#include "core/apartment/portraits.h"

#include <array>

namespace oneroom {

std::string PortraitOf(RenWuType character, Expression expression) {
  constexpr std::array kHeads = {"ZhaiNanTou", "ShenLvTou", "BaiTou", "QiongTou", "WuTou", "YiTou"};
  constexpr std::array kSuffixes = {"", "Bing", "BuKaiXin", "Xiao"};
  return std::string("RenWu/") + kHeads[IndexOf(character)] + kSuffixes[IndexOf(expression)];
}

std::string FigureOf(RenWuType character) {
  constexpr std::array kFigures = {"ZhaiNan", "ShenLv", "BaiJvYi", "MeiQian", "WuCai", "ShiYi"};
  return std::string("Figure/") + kFigures[IndexOf(character)];
}

}  // namespace oneroom
