/*
 * Each page registers itself with its bar, and a change of tab makes the bar show the pages whose
 * tabs are on.
 */
#include "services/tab_page.h"

namespace oneroom {

void TabBar::ShowChosenPage() const {
  for (TabPage* page : pages_) page->SetShown(page->tab_.on());
}

TabPage::TabPage(ui::Element* screen, TabBar& bar, const std::string& name, std::string_view label)
    : Group(screen, name + "FenYe"),
      tab_(
          screen, name + "Toggle", label, [&bar] { bar.ShowChosenPage(); }, &bar.group_) {
  // The list is empty for the first page alone, so this must come before the push_back.
  tab_.SetOn(bar.pages_.empty());
  SetShown(tab_.on());
  bar.pages_.push_back(this);
}

}  // namespace oneroom
