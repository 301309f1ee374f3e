#pragma once

#include "core/records/enums.h"

// All changes to the character's buffs go through these, which keep the buff bar in step.
namespace oneroom {

bool AddBuff(BuffType type);    // false, and nothing changes, if one is held already
void RenewBuff(BuffType type);  // adds it, or gives the one held its whole time again
void RemoveBuffs(BuffType type);

// Heat in summer, cold in winter, and neither in spring and autumn.
void UpdateSeasonBuff();

bool IsIll();
bool IsSeriouslyIll();  // a major or a terminal illness

}  // namespace oneroom
