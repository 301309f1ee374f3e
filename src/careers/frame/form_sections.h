#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "careers/frame/career.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// A heading of a form with its toggles.
class FormSection : public ui::Row {
 public:
  ui::Handler on_changed;

 protected:
  struct Cell : ui::Row {
    Cell(int id, std::string_view label, ui::ToggleGroup* group)
        : Row(std::to_string(id)), id(id), ThisToggle(this, "ThisToggle", label, nullptr, group) {}

    int id;
    ui::Toggle ThisToggle;
  };

  FormSection(std::string name, std::string_view heading, std::string_view hint);

  void Changed() const;

  ui::Text NameText;
  ui::Text MiaoShuText;
  ui::List<Cell> Content{this, "Content"};
};

struct PickRule {
  const Career& career;
  std::span<const int> ids;
  int fewest;
  int most;
  // Rows of Game_UI, then of Game_Text.
  int heading;
  int hint;
  int too_many;
  int too_few;
};

// A number of picks among a career's abilities, of which only the unlocked ones can be picked.
class PickList : public FormSection {
 public:
  PickList(std::string name, const PickRule& rule);

  std::vector<int> Picked() const;  // in the order of the table
  bool CheckEnough() const;         // tells the player if not
  void Refresh();
  void Reset();

  ui::Button QuJieSuoButton;  // leads to the abilities; hidden unless they are another career's

 private:
  void DianJiCell(ui::Toggle& toggle);

  PickRule rule_;
  ui::Text LockedText;  // shown while too few are unlocked to fill the form
};

// A choice of exactly one option.
class OptionList : public FormSection {
 public:
  OptionList(std::string name, std::string_view heading, std::string_view hint, const std::vector<std::string>& options,
             int usual = 0);

  int Chosen() const;
  void Reset();

 private:
  ui::ToggleGroup group_;
  int usual_;
};

}  // namespace oneroom
