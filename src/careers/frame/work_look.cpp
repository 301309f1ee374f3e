/*
 * Gathers the picture, title, kind and tone of a work before its row is built. Works the player
 * named take their title from the work itself, while commissions look up title and picture in
 * tables by JieGaoID.
 */
#include "careers/frame/work_look.h"

#include <utility>

#include "core/tables/text_rows/game_ui.h"
#include "platform/text.h"

namespace oneroom {

std::string CoverFor(const WorkData& work, std::string_view kind, unsigned covers) {
  // Adds up the title's code points: "AB" is 65 + 66 = 131, and with 6 covers 131 % 6 + 1 picks
  // number 6. An empty title gets number 1. The number of covers must not be 0.
  unsigned sum = 0;
  for (const char32_t character : ToCodePoints(work.Name)) sum += character;
  return std::string(kind) + "-" + std::to_string(sum % covers + 1);
}

WorkLook OwnWorkLook(const WorkData& work, int kind, const std::string& cover, std::vector<WorkLook::Picks> picks) {
  return {.kind = kind, .cover = "Cover/" + cover, .title = Literal(work.Name), .picks = std::move(picks)};
}

WorkLook ContestEntryLook(const WorkData& work, WorkLook::Picks theme) {
  WorkLook look = OwnWorkLook(work, game_ui::kContestEntry, "contest", {std::move(theme)});
  look.tone = "contest";
  return look;
}

WorkLook GamePartLook(const WorkData& work, int kind, const std::string& cover) {
  WorkLook look = OwnWorkLook(work, kind, cover, {});
  look.tone = "game";
  return look;
}

WorkLook CommissionLook(const CommissionWork& work, int kind, const SpriteFolder& pictures, const ReadCSV& table,
                        const ReadCSV& names) {
  return {.kind = kind,
          .cover = pictures[table.GetDataByIdAndName(work.JieGaoID, "ziyuan")],
          .title = NameIn(names, work.JieGaoID),
          .tone = "commission"};
}

}  // namespace oneroom
