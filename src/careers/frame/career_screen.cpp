/*
 * Provides the frame the career screens share: tabbed pages, trends, free practice and the way out
 * to work. A particular career supplies the contents through OfferWorks, OfferPublications and
 * AddForm, which store handlers that write a page. XianShiFenYe is the centre: opening the panel,
 * switching tabs, creating a work and Refresh all lead to it, and it runs the handler of the page
 * in view. Rows are thus rebuilt from the records when looked at, not when the records change.
 */
#include "careers/frame/career_screen.h"

#include "careers/frame/labels.h"
#include "core/actions/action_driver.h"
#include "core/apartment/furniture.h"
#include "core/cast.h"
#include "core/records/effect_texts.h"
#include "core/settings/settings_screen.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "events/inspiration.h"

namespace oneroom {

namespace {

constexpr int DanCiZiYouLianXiTime = 4;  // hours of one practice
constexpr int kSkillGain = 15;           // points gained in the career's own attribute
constexpr int ZiYouLianXiTGChuangYi = 5;

std::string GainLine(Attribute attribute, int points) { return NameOf(attribute) + "+" + std::to_string(points); }

}  // namespace

CareerScreen::Page::Page(CareerScreen& screen, const std::string& name)
    : TabPage(&screen.JieMian, screen.tabs_, name, "") {
  // A tab stays hidden until Offer gives it a label and a handler, so a career without such a page
  // shows no tab for it.
  tab.SetShown(false);
}

void CareerScreen::Page::Offer(int label, ui::Handler write) {
  tab.SetText(GameUi(label));
  tab.SetShown(true);
  this->write = std::move(write);
}

CareerScreen::FormTab::FormTab(CareerScreen& screen, CreationForm& form)
    : Row(form.name()), ThisToggle(this, screen.form_tabs_, "ThisToggle", form.kind(), form) {}

CareerScreen::CareerScreen(const std::string& name, int title, const Career& career)
    : SceneObject(name + "Controller"),
      career_(career),
      JieMian(this, name + "JieMian", GameUi(title)),
      ZiYouLianXiButton(&JieMian, "ZiYouLianXiButton", GameUi(game_ui::kPractise), [this] { ZiYouLianXi(); }),
      NengLiJieSuoButton(&JieMian, "NengLiJieSuoButton", GameUi(game_ui::kUnlockAbilities),
                         [name] { OpenPanel(name + "NengLiJieMian"); }),
      DangQianWorkContent(&DangQianWorkFenYe, "DangQianWorkContent", game_ui::kNoWorks),
      JieGaoContent(&JieGaoFenYe, "JieGaoContent", game_ui::kNoOffers),
      LiShiContent(&LiShiFenYe, "LiShiContent", game_ui::kNoHistory),
      ChuBanContent(&ChuBanFenYe, "ChuBanContent", game_ui::kNothingToPublish) {
  LiuXing.Add(GameUi(game_ui::kTrends));
  // Read once, at construction, so the player's character must be settled before the game scene is
  // built.
  TouXiang.SetSprite(PortraitOf(GameData::Player.ThisPlayerRenWuType));
  ZiYouLianXiTimeText.SetText(HoursText(DanCiZiYouLianXiTime));
  ZiYouLianXiMiaoShuText.SetText(
      Lines({GainLine(career.attribute, kSkillGain), GainLine(Attribute::ChuangYi, ZiYouLianXiTGChuangYi)}));
  ChuangZuoFenYe.Offer(game_ui::kCreationTab, [this] {
    for (CreationForm* form : Forms.rows()) form->Refresh();
  });
  JieMian.on_show = [this] { DaKaiJieMian_Qian(); };
}

void CareerScreen::OfferWorks(ui::Handler write_works, ui::Handler write_history) {
  DangQianWorkFenYe.Offer(game_ui::kWorksTab, [this, write_works = std::move(write_works)] {
    write_works();
    // Must follow write_works, because the count is the number of rows just written. With 2 rows
    // and room for 5 works it reads 2/5.
    DangQianWorkText.SetText(Spaced(
        game_ui::kWorkCount, std::to_string(DangQianWorkContent.size()) + "/" + std::to_string(career_.max_works)));
  });
  LiShiFenYe.Offer(game_ui::kHistoryTab, std::move(write_history));
}

void CareerScreen::OfferPublications(std::string_view terms, ui::Handler write_rows) {
  ChuBanMiaoShuText.SetText(terms);
  ChuBanFenYe.Offer(game_ui::kPublish, [this, write_rows = std::move(write_rows)] {
    write_rows();
    // The warehouse text is renewed along with the rows, each time the publishing page is written.
    CangKu.CangKuMiaoShuUpdate();
  });
}

void CareerScreen::AddForm(std::unique_ptr<CreationForm> form) {
  form->on_created = [this] { ZhuanDaoDangQianFenYe(); };
  // The tab keeps to the form object itself, which stays in place when its unique_ptr is moved on
  // the next line. The move has to come last, as form is null afterwards.
  FormTabs.Add(*this, *form);
  Forms.InsertRow(Forms.size(), std::move(form));
}

void CareerScreen::Refresh() {
  // A closed panel can be skipped, because opening it writes the page anyway.
  if (JieMian.shown()) XianShiFenYe();
}

void CareerScreen::DaKaiJieMian_Qian() {
  // Closes the other panels before this one's page is written.
  JiaJuPfbController::GetInstance().GuanBiAllUI();
  XianShiFenYe();
}

void CareerScreen::XianShiFenYe() {
  const std::span<const int> trends = career_.trends;
  // Shows either a full set of trends or none. With 3 in the list it takes 0, with 4 or more it
  // takes 4; asking first() for more than the list holds would be out of range.
  LiuXing[0].Show(career_, trends.first(trends.size() < kTrendCount ? 0 : kTrendCount));
  for (Page* page : {&DangQianWorkFenYe, &JieGaoFenYe, &ChuangZuoFenYe, &LiShiFenYe, &ChuBanFenYe}) {
    // Only a page in view is written. Its handler exists only after Offer, so a page must be
    // offered before it can be shown.
    if (page->shown()) page->write();
  }
}

void CareerScreen::QieHuanFenYe() {
  SettingController::PlayToggleSound();
  XianShiFenYe();
}

// Used after a form has created a work: the works tab is opened first, so that the page written
// next is the list holding the new work.
void CareerScreen::ZhuanDaoDangQianFenYe() {
  DangQianWorkFenYe.tab.Open();
  XianShiFenYe();
}

void CareerScreen::ZiYouLianXi() {
  JieMian.CloseWithClick();
  // Practice lasts 4 hours and brings 15 points in the career's attribute and 5 in creativity. The
  // button's description is built from the same constants, so text and effect agree.
  XingDongController::GetInstance().ZiYouLianXi(DanCiZiYouLianXiTime, Gains(), career_.animation);
}

bool CareerScreen::LeaveForWork(int hours) {
  // Inspiration is paid before the panel closes. If it cannot be paid, the panel stays open and
  // false tells the caller not to begin the work.
  if (!PayInspirationForWork(hours)) return false;
  JieMian.CloseWithClick();
  return true;
}

TiGaoShuXing CareerScreen::Gains() const {
  TiGaoShuXing gains;
  gains.Of(career_.attribute) = kSkillGain;
  gains.Of(Attribute::ChuangYi) = ZiYouLianXiTGChuangYi;
  return gains;
}

}  // namespace oneroom
