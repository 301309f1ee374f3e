#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "careers/frame/form_sections.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// The form that starts a work of one kind: a title, some picks and some options.
class CreationForm : public ui::Row {
 public:
  CreationForm(std::string name, int kind_label, std::string_view note);

  std::string_view kind() const { return kind_; }
  const std::string& title() const { return ZiDingYiBiaoTi.text(); }

  void Refresh();

  ui::Handler on_created;

 protected:
  static constexpr int kFreeOption = 0, kPaidOption = 1;

  // Starts the work, unless it refuses with a notice.
  virtual bool Create() = 0;
  virtual std::string Preview() const { return {}; }  // what the present choices come to

  PickList& AddPicks(std::string name, const PickRule& rule);
  PickList& AddSubjects();
  OptionList& AddOptions(std::string name, std::string_view heading, std::string_view hint,
                         const std::vector<std::string>& options, int usual = 0);
  OptionList& AddFreeOrPaid(int usual);

  // Both tell the player what is wrong.
  bool CheckTitleAndPicks() const;
  static bool Refuse(int notice);

 private:
  void DianJiXinZeng();

  std::string kind_;
  ui::Text BiaoTiText;
  ui::InputField ZiDingYiBiaoTi;
  ui::List<PickList> Picks{this, "Picks"};
  ui::List<OptionList> Options{this, "Options"};
  ui::Text XinZengShuoMingText;
  ui::Text JieGuoXianShiText{this, "JieGuoXianShiText"};
  ui::Button XinZengButton;
};

// A row of Game_UI with what one copy will cost to print and what it will sell for.
std::string CopyCostAndPrice(int label, float cost, float price, int decimals = 2);

}  // namespace oneroom
