#pragma once

#include <array>
#include <vector>

#include "core/records/enums.h"

namespace oneroom {

// A reply that an event offers. In each of its last three fields, 0 or less means none.
struct XinXiXuanXiangData {
  int ShiJianID = 0;  // the event it answers
  int HuiFuID = 0;    // its text
  int YinZiID = 0;    // its effect
  int HouXuID = 0;    // the event that follows
};

// A story event: one chat line and its replies.
struct DanShiJianData {
  int ID = 0;
  int JueSeID = 0;  // the contact
  XinXiType XinXiTypeInThis = XinXiType::DuiFang;
  int YuJuID = 0;  // the line's text
  std::array<XinXiXuanXiangData, 3> replies{};
};

// The ids of all events.
std::vector<int> AllShiJianID();

// An event as the table has it.
DanShiJianData ReadShiJian(int id);

}  // namespace oneroom
