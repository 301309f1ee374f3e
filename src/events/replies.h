#pragma once

#include <string>

#include "core/records/event_data.h"

namespace oneroom {

// What an effect row does to the cash; negative for a cost.
int CashChangeOf(int effect_id);

// With its amounts filled in.
std::string ReplyText(const XinXiXuanXiangData& reply);

bool CanAfford(const XinXiXuanXiangData& reply);

// Resolves a chosen reply: its effects, the player's line, and the contact's answer.
void AnXiaXuanXiangHou(const XinXiXuanXiangData& reply, const std::string& text);

}  // namespace oneroom
