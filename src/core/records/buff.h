#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/records/enums.h"
#include "platform/store/fields.h"

namespace oneroom {

// The row of a buff in the buff tables.
int BuffId(BuffType type);

// A condition of the character that speeds or slows the needs.
struct Buff {
  // What a need's rises (ZengJia) and falls (JianShao) are multiplied by.
  struct Multipliers {
    float ZJ = 0;
    float JS = 0;
  };

  Multipliers& Of(Need need) { return multipliers[IndexOf(need)]; }
  const Multipliers& Of(Need need) const { return multipliers[IndexOf(need)]; }

  int WholeTime();                         // the minutes that the table gives it
  float YiChiXuTimeHour() const;           // hours it has lasted, to one decimal
  float DaoJiShiTimeHour() const;          // hours left, to one decimal
  std::string GetTimeXianShi() const;      // whichever of the two it shows, as text
  std::string GetXiaoGuoShuoMing() const;  // its effects, one a line

  void Fields(auto& field) {
    // Beyond this an automatic shower and an automatic toilet visit could set each other off without end.
    constexpr store::Range kMultiplier{0, 10};
    field("ID", ID);
    field("TypeName", TypeName);
    field("YiChiXuTimeMin", YiChiXuTimeMin, store::kCount);
    field("ShiFouDaoJiShi", ShiFouDaoJiShi);
    field("ShengYuChiXuTimeMin", ShengYuChiXuTimeMin);
    field("XinQing_ZJ", Of(Need::XinQing).ZJ, kMultiplier);
    field("XinQing_JS", Of(Need::XinQing).JS, kMultiplier);
    field("TiLi_ZJ", Of(Need::TiLi).ZJ, kMultiplier);
    field("TiLi_JS", Of(Need::TiLi).JS, kMultiplier);
    field("BaoShi_ZJ", Of(Need::BaoShi).ZJ, kMultiplier);
    field("BaoShi_JS", Of(Need::BaoShi).JS, kMultiplier);
    field("QingJie_ZJ", Of(Need::QingJie).ZJ, kMultiplier);
    field("QingJie_JS", Of(Need::QingJie).JS, kMultiplier);
    field("RuCe_ZJ", Of(Need::RuCe).ZJ, kMultiplier);
    field("RuCe_JS", Of(Need::RuCe).JS, kMultiplier);
    field("JianKang_ZJ", Of(Need::JianKang).ZJ, kMultiplier);
    field("JianKang_JS", Of(Need::JianKang).JS, kMultiplier);
  }

  int ID = 0;
  BuffType TypeName = BuffType::JiE;
  int YiChiXuTimeMin = 0;       // minutes it has lasted
  int ShiFouDaoJiShi = 0;       // above 0: the time left is shown instead
  int ShengYuChiXuTimeMin = 0;  // minutes left
  std::array<Multipliers, kAllNeeds.size()> multipliers{};

 private:
  std::optional<int> whole_time_;  // kept, because some buffs are renewed every minute
};

}  // namespace oneroom
