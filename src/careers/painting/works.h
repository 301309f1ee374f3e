#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/painting_work.h"

namespace oneroom {

struct ArtBookSize {
  int pages;
  int hours;
  float sales_bonus;
};
inline constexpr std::array<ArtBookSize, 3> kArtBookSizes = {{{40, 80, 0}, {50, 100, 0.05f}, {60, 120, 0.1f}}};

void StartArtBook(std::string title, std::vector<int> themes, const ArtBookSize& size);

// A comic has a script among the writing works, which starts, advances and ends with it.
void StartComic(const std::string& title, const std::vector<int>& subjects, bool paid);
void PublishComicChapter(HuiHuaWorkData& comic);
void FinishComic(const HuiHuaWorkData& comic);

void Settle(HuiHuaWorkData& work);  // when an action has left it no hours
void Cancel(const HuiHuaWorkData& work);

}  // namespace oneroom
