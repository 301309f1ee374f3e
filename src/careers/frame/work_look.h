#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "careers/frame/career.h"
#include "platform/sprites.h"

namespace oneroom {

// What never changes about the way a work is shown.
struct WorkLook {
  struct Picks {
    int heading;  // Game_UI
    const Career* career;
    std::vector<int> ids;
  };

  int kind;  // Game_UI
  std::string cover;
  std::string title;
  std::vector<Picks> picks = {};
  std::string_view tone = {};  // of the kind's tag: "commission", "contest" or "game"
};

// One of the covers "novel-1", "novel-2"... The title decides, so a work keeps its cover in every list.
std::string CoverFor(const WorkData& work, std::string_view kind, unsigned covers);
WorkLook OwnWorkLook(const WorkData& work, int kind, const std::string& cover, std::vector<WorkLook::Picks> picks);
WorkLook ContestEntryLook(const WorkData& work, WorkLook::Picks theme);
WorkLook GamePartLook(const WorkData& work, int kind, const std::string& cover);
WorkLook CommissionLook(const CommissionWork& work, int kind, const SpriteFolder& pictures, const ReadCSV& table,
                        const ReadCSV& names);

}  // namespace oneroom
