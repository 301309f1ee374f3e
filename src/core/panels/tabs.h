#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/controls.h"

namespace oneroom {

class Tab;

// The tabs of one screen, of which one is open: to begin with, the first. Declare it before them.
class TabBar {
 public:
  // The handler runs when the player has opened a tab.
  explicit TabBar(ui::Handler on_picked = {}) : on_picked_(std::move(on_picked)) {}

 private:
  friend class Tab;

  ui::Handler on_picked_;
  ui::ToggleGroup group_;
  std::vector<Tab*> tabs_;
};

// A toggle whose page is shown while it is on. Declare it after the page.
class Tab : public ui::Toggle {
 public:
  Tab(ui::Element* parent, TabBar& bar, std::string name, std::string_view label, ui::Element& page);

  void Open();  // without running the bar's handler

 private:
  TabBar& bar_;
  ui::Element& page_;
};

// A page (FenYe), NAMEFenYe, with the tab that opens it, NAMEToggle.
struct TabPage : ui::Group {
  TabPage(ui::Element* screen, TabBar& bar, const std::string& name, std::string_view label);

  Tab tab;
};

}  // namespace oneroom
