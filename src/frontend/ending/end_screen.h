#pragma once

#include <cstddef>
#include <vector>

#include "core/panels/panel.h"
#include "frontend/ending/summary_page.h"
#include "platform/controller.h"
#include "platform/ui/controls.h"

namespace oneroom {

// The end screen: a page for each ending (JieJu) and, if the run lasted to its final day, a summary after them.
// It is also where the run is entered in the achievements.
class EndManager : public Controller<EndManager> {
 public:
  EndManager();

  void Start() override;

 private:
  void TurnTo(std::size_t page);
  void XianShiDuoJieJu();  // shows the current page and its arrows

  std::vector<int> JieJuList;
  bool has_summary_ = false;
  std::size_t JieJuXianShiIndex = 0;

  ui::Text BiaoTiText{this, "BiaoTiText"};
  ui::Group TuGO{this, "TuGO"};
  ui::Image TuImg{&TuGO, "TuImg"};
  ui::Text MiaoShuText{&TuGO, "MiaoShuText"};
  ui::Text PageText{&TuGO, "PageText"};
  ui::Text SignatureText{&TuGO, "SignatureText"};
  SummaryPage LinShiGO{this, "LinShiGO"};
  ui::Button ZuoJianTouGO{this, "ZuoJianTouGO", [this] { TurnTo(JieJuXianShiIndex - 1); }};
  ui::Button YouJianTouGO{this, "YouJianTouGO", [this] { TurnTo(JieJuXianShiIndex + 1); }};
  ui::Button FanHuiButton;
  ui::Button SheZhiButton{this, "SheZhiButton", [] { OpenPanel("SheZhiJieMian"); }};
  ui::Text BanBenHaoText;
};

}  // namespace oneroom
