#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "careers/frame/career.h"
#include "careers/frame/creation_form.h"
#include "careers/frame/warehouse_box.h"
#include "careers/frame/work_list.h"
#include "core/panels/panel.h"
#include "core/panels/tabs.h"
#include "core/records/attribute_gains.h"
#include "platform/controller.h"

namespace oneroom {

// The notebook of a career: trends, practice and abilities at the side, and a page (FenYe) for each tab. It keeps no
// state of the run. Only the open page is ever written, straight from the records.
class CareerScreen : public SceneObject {
 public:
  void Refresh();  // does nothing while it is closed

 protected:
  // Its tab stays hidden unless the career offers the page.
  struct Page : TabPage {
    Page(CareerScreen& screen, const std::string& name);
    void Offer(int label, ui::Handler write);

    ui::Handler write;
  };

  // For "XieZuo" it is XieZuoController, and its screen XieZuoJieMian.
  CareerScreen(const std::string& name, int title, const Career& career);

  template <class WorkCell, class HistoryCell, class Work>
  void ListWorks(const CareerOf<Work>& career) {
    OfferWorks([this, &career] { DangQianWorkContent.Show<WorkCell>(career.works); },
               [this, &career] { LiShiContent.ShowNewestFirst<HistoryCell>(career.history); });
  }

  template <class Cell, class Work>
  void ListOffers(int label, const SharedList<Work>& offers) {
    JieGaoFenYe.Offer(label, [this, &offers] { JieGaoContent.Show<Cell>(offers); });
  }

  template <class Cell, class Work>
  void ListPublications(std::string_view terms, const SharedList<Work>& history, bool (*can_be_printed)(const Work&)) {
    OfferPublications(
        terms, [this, &history, can_be_printed] { ChuBanContent.ShowNewestFirst<Cell>(history, can_be_printed); });
  }

  template <class Form>
  void AddForm() {
    AddForm(std::make_unique<Form>());
  }

  // Takes the inspiration that the hours may cost, and closes the screen. False if there is too little.
  bool LeaveForWork(int hours);
  TiGaoShuXing Gains() const;  // of one action, however short, and of one practice

 private:
  struct FormTab : ui::Row {
    FormTab(CareerScreen& screen, CreationForm& form);

    Tab ThisToggle;
  };

  struct FormList : ui::List<CreationForm> {
    using List::InsertRow;
    using List::List;
  };

  void OfferWorks(ui::Handler write_works, ui::Handler write_history);
  void OfferPublications(std::string_view terms, ui::Handler write_rows);
  void AddForm(std::unique_ptr<CreationForm> form);
  void DaKaiJieMian_Qian();
  void XianShiFenYe();
  void QieHuanFenYe();
  void ZhuanDaoDangQianFenYe();
  void ZiYouLianXi();

  const Career& career_;
  TabBar tabs_{[this] { QieHuanFenYe(); }};
  TabBar form_tabs_{[this] { QieHuanFenYe(); }};
  Panel JieMian;

  ui::List<Tags> LiuXing{&JieMian, "LiuXing"};
  ui::Image TouXiang{&JieMian, "TouXiang"};
  ui::Text ZiYouLianXiMiaoShuText{&JieMian, "ZiYouLianXiMiaoShuText"};
  ui::Text ZiYouLianXiTimeText{&JieMian, "ZiYouLianXiTimeText"};
  ui::Button ZiYouLianXiButton;
  ui::Button NengLiJieSuoButton;

  // Works in progress, commissions, creation, history, publication.
  Page DangQianWorkFenYe{*this, "DangQianWork"};
  Page JieGaoFenYe{*this, "JieGao"};
  Page ChuangZuoFenYe{*this, "ChuangZuo"};
  Page LiShiFenYe{*this, "LiShi"};
  Page ChuBanFenYe{*this, "ChuBan"};

  ui::Text DangQianWorkText{&DangQianWorkFenYe, "DangQianWorkText"};
  WorkList DangQianWorkContent;
  WorkList JieGaoContent;
  ui::List<FormTab> FormTabs{&ChuangZuoFenYe, "FormTabs"};
  FormList Forms{&ChuangZuoFenYe, "Forms"};
  WorkList LiShiContent;
  ui::Text ChuBanMiaoShuText{&ChuBanFenYe, "ChuBanMiaoShuText"};
  WarehouseBox CangKu{&ChuBanFenYe};
  WorkList ChuBanContent;
};

}  // namespace oneroom
