/*
 * Ties each tab to its page through the bar's list. A change made by the player opens the tab and
 * then runs the bar's handler.
 */
#include "core/panels/tabs.h"

namespace oneroom {

Tab::Tab(ui::Element* parent, TabBar& bar, std::string name, std::string_view label, ui::Element& page)
    : Toggle(parent, std::move(name), label, {}, &bar.group_), bar_(bar), page_(page) {
  on_changed = [this] {
    Open();
    if (bar_.on_picked_) bar_.on_picked_();
  };
  // The list is empty only for the first tab, which therefore starts open; this must be read
  // before push_back.
  SetOn(bar.tabs_.empty());
  page.SetShown(on());
  bar.tabs_.push_back(this);
}

void Tab::Open() {
  SetOn(true);
  for (const Tab* tab : bar_.tabs_) tab->page_.SetShown(tab == this);
}

TabPage::TabPage(ui::Element* screen, TabBar& bar, const std::string& name, std::string_view label)
    : Group(screen, name + "FenYe"), tab(screen, bar, name + "Toggle", label, *this) {}

}  // namespace oneroom
