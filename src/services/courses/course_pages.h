#pragma once

#include <array>
#include <string>

#include "core/panels/tabs.h"
#include "core/records/course_data.h"
#include "platform/ui/list.h"

// What the course screen and the time-jump screen have in common.
namespace oneroom {

// A row that presents one course.
class CourseRow : public ui::Row {
 protected:
  explicit CourseRow(int id);

  KeChengData& course() const;  // the player's record
  std::string RequirementsAndGains() const;

  ui::Text MiaoShuText{this, "MiaoShuText"};

 private:
  int id_;
  ui::Image Image;
  ui::Text NameText;
};

class CoursePage : public TabPage {
 public:
  CoursePage(ui::Element* screen, TabBar& bar, KeChengType type);

  const KeChengType type;
};

// One page of rows for each kind of course.
template <class Row>
class CoursePages {
 public:
  struct Page : CoursePage {
    using CoursePage::CoursePage;
    ui::List<Row> Content{this, "Content"};
  };

  explicit CoursePages(ui::Element* screen)
      : pages_{{{screen, bar_, KeChengType::ZongHe},
                {screen, bar_, KeChengType::MeiShu},
                {screen, bar_, KeChengType::YinYue},
                {screen, bar_, KeChengType::BianCheng}}} {}

  auto begin() { return pages_.begin(); }
  auto end() { return pages_.end(); }

 private:
  TabBar bar_;
  std::array<Page, kAllKeChengTypes.size()> pages_;
};

}  // namespace oneroom
