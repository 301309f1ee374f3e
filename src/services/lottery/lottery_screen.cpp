/*
 * Shows the last drawn number and the tickets held, and sells tickets through two dialogs, one for
 * a number of the player's own and one for a count of random tickets. OfferTickets decides whether
 * a dialog opens at all. Its buy handler then checks the input, pays, adds to the ticket list in
 * GameData::Player, refreshes the screen behind it and closes the dialog. Input that fails the
 * check leaves the dialog open and costs nothing.
 */
#include "services/lottery/lottery_screen.h"

#include <iterator>
#include <utility>

#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/typing/input_checks.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "services/lottery/lottery.h"

namespace oneroom {

namespace {

using lottery::MaxGouMaiCiShu;
using lottery::MeiZhuCaiPiaoMoney;

// Leaves room to type more than the limit of 20; DianJiJiXuanGouMai turns such counts down with a
// notice.
constexpr int kCountDigits = 3;

// The numbers come from the constants that grade and pay the tickets, so the rules shown follow
// any change to them.
std::string DescribeRules() {
  using lottery::JiangJin;
  using lottery::ShuZiYiYang;
  return Fill(GameUi(game_ui::kLotteryRules), {{"[hc]", "\n"},
                                               {"[n0]", ShuZiYiYang[0]},
                                               {"[n1]", ShuZiYiYang[1]},
                                               {"[n2]", ShuZiYiYang[2]},
                                               {"[m0]", JiangJin[0]},
                                               {"[m1]", JiangJin[1]},
                                               {"[m2]", JiangJin[2]}});
}

std::string WithDigitCount(std::string_view text) { return Fill(text, {{"[n]", WorldData::CaiPiaoWeiShu}}); }

// The ticket limit is tested first, so a player who has reached it and is also short of cash is
// told about the limit. The cash test covers a single ticket; a larger count is checked when it is
// bought.
void OfferTickets(Panel& dialog) {
  if (std::ssize(GameData::Player.YiGouCaiPiaoList) >= MaxGouMaiCiShu) {
    ShowNotice(GameText(game_text::kTicketsAtLimit));
  } else if (!CanAfford(MeiZhuCaiPiaoMoney)) {
    ShowNotice(GameText(game_text::kNoCashForTicket));
  } else {
    dialog.Show();
  }
}

}  // namespace

CaiPiaoController::Ticket::Ticket(std::string_view number) : NumText(this, "NumText", Literal(number)) {}

// Both ways to buy share this layout and differ in texts, input length and the buy handler. The
// number check is attached to the input field itself, so it applies to both dialogs.
CaiPiaoController::PickDialog::PickDialog(ui::Element* parent, std::string name, int title_row, int note_row,
                                          std::string_view prompt, int character_limit, ui::Handler buy)
    : Panel(parent, std::move(name), GameUi(title_row)),
      MiaoShuText(this, "MiaoShuText", GameUi(note_row)),
      ShuRuQianText(this, "ShuRuQianText", prompt),
      ShuRuIF(this, "ShuRuIF", {}, character_limit, [this] { InputController::checkifnum(ShuRuIF); }),
      GouMaiButton(this, "GouMaiButton", GameUi(game_ui::kBuy), std::move(buy)) {}

// Some handlers name dialogs that are constructed after the buttons. They only capture this and
// use the dialogs when a button is pressed, by which time everything exists.
CaiPiaoController::CaiPiaoController()
    : Controller("CaiPiaoController"),
      CaiPiaoJieMian(this, "CaiPiaoJieMian", GameUi(game_ui::kLotteryTitle),
                     Fill(GameUi(game_ui::kTicketPrice), {{"[m]", MeiZhuCaiPiaoMoney}, {"[n]", MaxGouMaiCiShu}})),
      RulesText(&CaiPiaoJieMian, "RulesText", DescribeRules()),
      ShangQiText(&CaiPiaoJieMian, "ShangQiText", GameUi(game_ui::kLastDrawnNumber)),
      EmptyText(&CaiPiaoJieMian, "EmptyText", GameUi(game_ui::kNoTickets)),
      ZiXuanButton(&CaiPiaoJieMian, "ZiXuanButton", GameUi(game_ui::kOwnPick), [this] { OfferTickets(ZiXuanJieMian); }),
      JiXuanButton(&CaiPiaoJieMian, "JiXuanButton", GameUi(game_ui::kRandomPick),
                   [this] { OfferTickets(JiXuanJieMian); }),
      ZiXuanJieMian(this, "ZiXuanJieMian", game_ui::kOwnPick, game_ui::kOwnNumberNote,
                    WithDigitCount(GameUi(game_ui::kOwnNumberPrompt)), WorldData::CaiPiaoWeiShu,
                    [this] { DianJiGouMai(); }),
      JiXuanJieMian(this, "JiXuanJieMian", game_ui::kRandomPick, game_ui::kRandomTicketsNote,
                    GameUi(game_ui::kTicketCountPrompt), kCountDigits, [this] { DianJiJiXuanGouMai(); }),
      ZuiDaButton(&JiXuanJieMian, "ZuiDaButton", GameUi(game_ui::kMostTickets),
                  [this] { JiXuanJieMian.ShuRuIF.SetText(std::to_string(lottery::MaxGouMaiShu())); }) {
  CaiPiaoJieMian.on_show = [this] { DaKaiJieMian_Qian(); };
  // A count from an earlier opening is dropped, so each purchase of random tickets starts from an
  // empty field.
  JiXuanJieMian.on_show = [this] { JiXuanJieMian.ShuRuIF.SetText({}); };
}

// A purchase does not alter the drawn number, so it is written only here, while ShowPurchases also
// runs after each purchase.
void CaiPiaoController::DaKaiJieMian_Qian() {
  ShangQiNumText.SetText(lottery::GetDangQianKaiJiangNum());
  ShowPurchases();
}

// Brings everything a purchase changes up to date: the cash, the count held against the limit,
// such as 3/20, and the list, which is emptied first so that no ticket shows twice.
void CaiPiaoController::ShowPurchases() {
  const std::vector<std::string>& tickets = GameData::Player.YiGouCaiPiaoList;
  CaiPiaoJieMian.XianJinGengXin();
  XianZhiNumText.SetText(GameUi(game_ui::kTicketsHeld) + std::to_string(tickets.size()) + '/' +
                         std::to_string(MaxGouMaiCiShu));
  CaiPiaoContent.Clear();
  for (const std::string& ticket : tickets) CaiPiaoContent.Add(ticket);
}

// The cash and the limit were checked by OfferTickets before the dialog opened, and the dialog
// closes after one ticket, so only the number is checked here.
void CaiPiaoController::DianJiGouMai() {
  SettingController::PlayButtonSound();
  const std::string& ticket = ZiXuanJieMian.ShuRuIF.text();
  // IsTicket demands at least WorldData::CaiPiaoWeiShu digits and the field accepts no more than
  // that, so a ticket bought here has exactly that length.
  if (!lottery::IsTicket(ticket)) {
    ShowNotice(WithDigitCount(GameText(game_text::kNotATicketNumber)));
    return;
  }
  Pay(MeiZhuCaiPiaoMoney);
  GameData::Player.YiGouCaiPiaoList.push_back(ticket);
  ShowPurchases();
  ZiXuanJieMian.Hide();
}

void CaiPiaoController::DianJiJiXuanGouMai() {
  // Empty or unreadable input becomes 0 and gets the same notice as a typed 0.
  const int count = ParseInt(JiXuanJieMian.ShuRuIF.text()).value_or(0);
  // MaxGouMaiShu covers both cash and the ticket limit, so one notice serves both. With 18 tickets
  // held, a count of 3 is refused however much cash there is.
  if (count <= 0 || count > lottery::MaxGouMaiShu()) {
    ShowNotice(GameText(count <= 0 ? game_text::kNotATicketCount : game_text::kTooManyTickets));
    return;
  }
  // Paid in one sum, so 4 tickets take 200 at once.
  Pay(static_cast<float>(count * MeiZhuCaiPiaoMoney));
  // Each ticket is drawn on its own, so two of them can carry the same number.
  for (int i = 0; i < count; ++i) GameData::Player.YiGouCaiPiaoList.push_back(lottery::ShengChengXuNiShuJu());
  ShowPurchases();
  JiXuanJieMian.Hide();
}

}  // namespace oneroom
