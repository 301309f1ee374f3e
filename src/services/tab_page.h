#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controls.h"

namespace oneroom {

class TabPage;

// The tabs of one screen. Declare it before its pages; the first of them starts open.
class TabBar {
 private:
  friend class TabPage;

  void ShowChosenPage() const;

  ui::ToggleGroup group_;
  std::vector<TabPage*> pages_;
};

// A page, NAMEFenYe, with the tab that opens it, NAMEToggle.
class TabPage : public ui::Group {
 public:
  TabPage(ui::Element* screen, TabBar& bar, const std::string& name, std::string_view label);

 private:
  friend class TabBar;

  ui::Toggle tab_;
};

}  // namespace oneroom
