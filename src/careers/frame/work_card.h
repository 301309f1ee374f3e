#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "careers/frame/career.h"
#include "careers/frame/work_look.h"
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

}  // namespace oneroom
