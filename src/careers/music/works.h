#pragma once

#include <string>
#include <vector>

#include "core/records/music_work.h"

namespace oneroom {

// The abilities are the style and then the themes.
void StartStockTrack(std::string title, std::vector<int> abilities);
void StartAlbum(std::string title, std::vector<int> abilities);

void Settle(YinYueWorkData& work);  // when an action has left it no hours
void Cancel(const YinYueWorkData& work);

}  // namespace oneroom
