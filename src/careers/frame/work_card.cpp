/*
 * Fills the parts that work rows have in common, taking the fixed ones from a WorkLook and leaving
 * the description to the derived rows.
 */
#include "careers/frame/work_card.h"

#include <utility>

#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

// Reuses the tags already there: surplus ones are removed first, then missing ones are added as
// the loop reaches them.
void Tags::Show(const Career& career, std::span<const int> ids) {
  while (Content.size() > ids.size()) Content.Remove(Content[ids.size()]);
  for (std::size_t position = 0; position < ids.size(); ++position) {
    if (position == Content.size()) Content.Add();
    Content[position].NameText.SetText(career.AbilityName(ids[position]));
  }
}

WorkCard::WorkCard(std::shared_ptr<const WorkData> work, const WorkLook& look)
    : ImageInThis(this, "ImageInThis", look.cover),
      TypeText(this, "TypeText", GameUi(look.kind)),
      BiaoTiText(this, "BiaoTiText", look.title),
      work_(std::move(work)) {
  TypeText.SetTone(look.tone);
  for (const auto& [heading, career, ids] : look.picks) {
    Picks.Add(GameUi(heading) + GameUi(game_ui::kColon)).Show(*career, ids);
  }
}

}  // namespace oneroom
