/*
 * Chooses the contacts a run starts with, keeps each chat thread bounded and lowers affection for
 * unanswered lines.
 */
#include "core/records/contact_data.h"

#include <cstddef>
#include <utility>

#include "core/records/game_data.h"
#include "core/records/player_data.h"

namespace oneroom {

std::vector<int> ContactsOf(GameModes mode, RenWuType character) {
  // The character matters in PuTong alone; other modes list just the system contact.
  if (mode != GameModes::PuTong) return {contact::kSystem};
  switch (character) {
    case RenWuType::ZhaiNan:
      return {contact::kMother, contact::kSystem};
    case RenWuType::ShenLv:
      return {contact::kCousin,     contact::kFather,     contact::kSystem,
              contact::kSuitors[0], contact::kSuitors[1], contact::kSuitors[2]};
    case RenWuType::BaiJvYi:
      return {contact::kBaiJvYiMother, contact::kExPartner, contact::kSystem};
    default:
      return {contact::kSystem};
  }
}

void NPCData::ZengJiaXiaoXiData(XinXiType type, std::string text) {
  constexpr std::size_t kLinesKept = 31;
  // At 31 lines the oldest goes before the new one is added, so the thread stays at 31.
  if (LianXiRenXiaoXiList.size() >= kLinesKept) LianXiRenXiaoXiList.erase(LianXiRenXiaoXiList.begin());
  LianXiRenXiaoXiList.push_back({type, std::move(text)});
}

void NPCData::KouDiaoBuHuiFuHaoGan() {
  // Neither flag is changed here, so each further call takes points again until isLastHuiFu is
  // set.
  if (!isXuYaoHuiFu || isLastHuiFu) return;
  HaoGan -= GameData::Player.ThisPlayerRenWuType == RenWuType::BaiJvYi ? 9 : 1;
}

}  // namespace oneroom
