#include "careers/frame/work_card.h"

#include <utility>

#include "careers/frame/labels.h"
#include "platform/text.h"

namespace oneroom {

void Tags::Show(const Career& career, std::span<const int> ids) {
  while (Content.size() > ids.size()) Content.Remove(Content[ids.size()]);
  for (std::size_t position = 0; position < ids.size(); ++position) {
    if (position == Content.size()) Content.Add();
    Content[position].NameText.SetText(career.AbilityName(ids[position]));
  }
}

std::string CoverFor(const WorkData& work, std::string_view kind, unsigned covers) {
  unsigned sum = 0;
  for (const char32_t character : ToCodePoints(work.Name)) sum += character;
  return std::string(kind) + "-" + std::to_string(sum % covers + 1);
}

WorkLook OwnWorkLook(const WorkData& work, int kind, const std::string& cover, std::vector<WorkLook::Picks> picks) {
  return {.kind = kind, .cover = "Cover/" + cover, .title = Literal(work.Name), .picks = std::move(picks)};
}

WorkLook ContestEntryLook(const WorkData& work, WorkLook::Picks theme) {
  WorkLook look = OwnWorkLook(work, career_label::kContestEntry, "contest", {std::move(theme)});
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

WorkCard::WorkCard(std::shared_ptr<const WorkData> work, const WorkLook& look)
    : ImageInThis(this, "ImageInThis", look.cover),
      TypeText(this, "TypeText", GameUi(look.kind)),
      BiaoTiText(this, "BiaoTiText", look.title),
      work_(std::move(work)) {
  TypeText.SetTone(look.tone);
  for (const auto& [heading, career, ids] : look.picks) {
    Picks.Add(GameUi(heading) + GameUi(career_label::kColon)).Show(*career, ids);
  }
}

WorkList::WorkList(ui::Element* page, std::string name, int empty_label)
    : ListBase(page, std::move(name)), EmptyText(page, "EmptyText", GameUi(empty_label)) {}

void WorkList::RemoveAllBut(const std::unordered_set<const WorkData*>& works) {
  for (std::size_t position = size(); position-- > 0;) {
    if (!works.contains(At(position).work())) Remove(At(position));
  }
}

}  // namespace oneroom
