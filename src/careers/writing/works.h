#pragma once

#include <string>
#include <vector>

#include "core/records/writing_work.h"

namespace oneroom {

// Starts a novel or a comic's script.
XieZuoWorkData& StartWriting(XieZuoWorkType kind, std::string title, std::vector<int> subjects, bool paid);

void Settle(XieZuoWorkData& work);  // when an action has left it no hours
void Cancel(const XieZuoWorkData& work);

}  // namespace oneroom
