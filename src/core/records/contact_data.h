#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/enums.h"

namespace oneroom {

// The contacts' ids.
namespace contact {
inline constexpr int kMother = 1001;  // ZhaiNan's
inline constexpr int kCousin = 2001;  // ShenLv's
inline constexpr int kFather = 2002;  // ShenLv's
inline constexpr std::array kSuitors = {2003, 2004, 2005};
inline constexpr int kBaiJvYiMother = 3001;
inline constexpr int kExPartner = 3002;  // BaiJvYi's
inline constexpr int kSystem = 9999;
}  // namespace contact

// The contacts of a run, in the order they are listed.
std::vector<int> ContactsOf(GameModes mode, RenWuType character);

// One line of a chat.
struct XiaoXiCellData {
  void Fields(auto& field) {
    field("XinXiTypeInThis", XinXiTypeInThis);
    field("s", s);
  }

  XinXiType XinXiTypeInThis = XinXiType::WoFang;
  std::string s;  // the text, or a photo's name
};

// A contact.
struct NPCData {
  void ZengJiaXiaoXiData(XinXiType type, std::string text);  // adds a line, and drops the oldest of a full thread
  void KouDiaoBuHuiFuHaoGan();                               // takes affection away if the last line went unanswered

  void Fields(auto& field) {
    field("ID", ID);
    field("HaoGan", HaoGan);
    field("isXuYaoHuiFu", isXuYaoHuiFu);
    field("isLastHuiFu", isLastHuiFu);
    field("isXuYaoKanWang", isXuYaoKanWang);
    field("isHuoZhe", isHuoZhe);
    field("isShengRiZhuFu", isShengRiZhuFu);
    field("LianXiRenXiaoXiList", LianXiRenXiaoXiList);
    field("LastShiJianID", LastShiJianID);
    field("isChaKan", isChaKan);
  }

  int ID = 0;
  int HaoGan = 0;                                   // affection
  bool isXuYaoHuiFu = false;                        // the last line offers replies
  bool isLastHuiFu = false;                         // the player has answered it
  bool isXuYaoKanWang = false;                      // in treatment, and needs visits
  bool isHuoZhe = true;                             // alive
  bool isShengRiZhuFu = false;                      // was wished a happy birthday this year
  std::vector<XiaoXiCellData> LianXiRenXiaoXiList;  // the thread, oldest first
  int LastShiJianID = 0;                            // the event that waits for an answer, or 0
  bool isChaKan = true;                             // the thread has been read
};

}  // namespace oneroom
