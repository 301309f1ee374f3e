#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "careers/frame/career.h"
#include "platform/sprites.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// The names of some abilities under a heading: a work's subjects, or the month's trends.
class Tags : public ui::Row {
 public:
  explicit Tags(std::string_view heading) : NameText(this, "NameText", heading) {}

  void Show(const Career& career, std::span<const int> ids);

 private:
  struct Tag : ui::Row {
    ui::Text NameText{this, "NameText"};
  };

  ui::Text NameText;
  ui::List<Tag> Content{this, "Content"};
};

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

// A row that shows one work: its picture, kind, title, picks and description.
class WorkCard : public ui::Row {
 public:
  virtual void XianShiXinXi() = 0;  // writes all that may have changed

  const WorkData* work() const { return work_.get(); }

 protected:
  WorkCard(std::shared_ptr<const WorkData> work, const WorkLook& look);

  ui::Image ImageInThis;
  ui::Text TypeText;
  ui::Text BiaoTiText;
  ui::List<Tags> Picks{this, "Picks"};
  ui::Text MiaoShuText{this, "MiaoShuText"};

 private:
  std::shared_ptr<const WorkData> work_;
};

// The rows of a list of works, with a line to show while there are none.
class WorkList : public ui::ListBase {
 public:
  WorkList(ui::Element* page, std::string name, int empty_label);

  // Rows whose work is still there are kept, so that the list stays where the player scrolled it.
  template <class Cell, class Work>
  void Show(const SharedList<Work>& works) {
    std::unordered_set<const WorkData*> wanted;
    for (const auto& work : works) wanted.insert(work.get());
    RemoveAllBut(wanted);
    for (std::size_t position = 0; position < works.size(); ++position) {
      if (position == size() || At(position).work() != works[position].get()) {
        InsertRow(position, std::make_unique<Cell>(works[position]));
      }
      At(position).XianShiXinXi();
    }
  }

  template <class Cell, class Work>
  void ShowNewestFirst(const SharedList<Work>& works, bool (*is_listed)(const Work&) = nullptr) {
    SharedList<Work> listed(works.rbegin(), works.rend());
    if (is_listed != nullptr) std::erase_if(listed, [&](const auto& work) { return !is_listed(*work); });
    Show<Cell>(listed);
  }

 private:
  WorkCard& At(std::size_t position) const { return static_cast<WorkCard&>(*children()[position]); }
  void RemoveAllBut(const std::unordered_set<const WorkData*>& works);

  ui::Text EmptyText;
};

}  // namespace oneroom
