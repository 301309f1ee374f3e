/*
 * Fills the cards of the activities screen with contests, awards and offers, and handles the
 * buttons that join a contest. The constructor sets the button handlers once; ShowActivities then
 * writes the cards afresh when the panel opens, reading the shared GameData record. A monthly
 * contest signs up through its MonthlyContest object and redraws its card. The game contest
 * instead goes through AdmitToGameContest, closes the panel and starts a long action.
 */
#include "services/contests/activities_screen.h"

#include <utility>
#include <vector>

#include "core/actions/action_driver.h"
#include "core/records/effect_texts.h"
#include "core/settings/settings_screen.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "services/contests/awards.h"
#include "services/contests/game_contest.h"
#include "services/contests/monthly_contest.h"
#include "services/food/takeout_menu.h"
#include "services/travel/destinations.h"

namespace oneroom {

namespace {

// The text rows of the three prizes must stand in sequence, since prize 2 reads kFirstPrize + 1
// and prize 3 reads kFirstPrize + 2. Each line ends in a break, so callers can append the next
// part directly.
std::string PrizeLines(const ContestPrizes& prizes) {
  std::string lines;
  for (const int prize : {1, 2, 3}) {
    lines += Fill(HuoDongText(game_huo_dong::kFirstPrize + prize - 1),
                  {{"*", prizes.JiangJin(prize)}, {"@", prizes.HuoJiangRenShu(prize)}}) +
             '\n';
  }
  return lines;
}

std::string StatusText(int row) { return HuoDongText(game_huo_dong::kStatus) + '\n' + HuoDongText(row); }

// Draws the card from the contest's record and changes nothing in the contest, so it can be called
// again after a sign-up.
template <class Work>
void ShowContest(ActivityCard& card, const MonthlyContest<Work>& contest) {
  const HuoDongZhuangTai state = contest.record().ZhuangTai;
  card.BiaoTiText.SetText(HuoDongText(contest.entries.name_row));
  card.MiaoShuText.SetText(HuoDongText(contest.lead_row) + contest.career().AbilityName(contest.record().BenYueZhuTi) +
                           "  " + HuoDongText(game_huo_dong::kDeadline) + '\n' + PrizeLines(contest.record().prizes) +
                           HuoDongText(game_huo_dong::kResultDay));
  // The state's number is added to kNotSignedUp, so those text rows must follow the order of
  // HuoDongZhuangTai. A closed contest takes its own row, without the status heading.
  card.ZhuangTaiText.SetText(state == HuoDongZhuangTai::BaoMingJieZhi
                                 ? HuoDongText(game_huo_dong::kSignUpClosed)
                                 : StatusText(game_huo_dong::kNotSignedUp + static_cast<int>(state)));
  card.CanSaiButton.SetShown(state == HuoDongZhuangTai::WeiBaoMing);
}

// The handler keeps references to the card and the contest, so both must outlive the button. The
// card owns the button, and the contests passed in are constants at namespace scope.
template <class Work>
void OfferSignUp(ActivityCard& card, const MonthlyContest<Work>& contest) {
  card.CanSaiButton.SetText(HuoDongText(game_huo_dong::kSignUp));
  card.CanSaiButton.on_click = [&card, &contest] {
    SettingController::PlayButtonSound();
    contest.BaoMingCanSai();
    // BaoMingCanSai may refuse, so the card is drawn from the record again and not assumed to be
    // signed up. After a sign-up this hides the button.
    ShowContest(card, contest);
  };
}

// Outside the entry days the month's element is replaced by a placeholder text, so the player
// learns it when entries open.
void ShowGameContest(ActivityCard& card) {
  constexpr int kHours = HuoDongData::YouXiZhiZuoBiSaiSuoXuTime;
  const Contest& contest = GameData::HuoDong.YouXiZhiZuoBiSai;
  const bool open = IsGameContestOpen();
  const bool joined = contest.ZhuangTai == HuoDongZhuangTai::YiCanSai;
  const std::string& element =
      open ? kProgramming.AbilityName(contest.BenYueZhuTi) : HuoDongText(game_huo_dong::kElementUnknown);
  const std::string reward =
      Fill(HuoDongText(game_huo_dong::kGameReward), {{"[num]", HuoDongData::YouXiZhiZuoZengZhangShuXingNum}});
  const std::string rules =
      Fill(HuoDongText(game_huo_dong::kGameContestRules), {{"[n1]", kHours},
                                                           {"[n2]", HuoDongData::YouXiZhiZuoCanSaiDayMin},
                                                           {"[n3]", HuoDongData::YouXiZhiZuoCanSaiDayMax},
                                                           {"[n4]", HuoDongData::YouXiZhiZuoFaJiangDay}});
  card.BiaoTiText.SetText(Fill(HuoDongText(game_huo_dong::kGameContestTitle), {{"[num]", kHours}}));
  card.MiaoShuText.SetText(HuoDongText(game_huo_dong::kGameContestLead) + element + '\n' + PrizeLines(contest.prizes) +
                           HuoDongText(game_huo_dong::kGameRewardLead) + reward + '\n' + rules);
  // Closed is tested first, so a player who has joined sees the closed text once the entry days
  // are over.
  card.ZhuangTaiText.SetText(StatusText(!open    ? game_huo_dong::kGameContestClosed
                                        : joined ? game_huo_dong::kJoined
                                                 : game_huo_dong::kMayJoin));
  card.CanSaiButton.SetShown(open && !joined);
}

// The requirements are worked out during this call, so the card shows the player's present
// standing. A requirement that is met is passed through GainText, and one that is not stays plain.
void ShowAward(ActivityCard& card, const AnnualAward& award) {
  std::string text = Fill(HuoDongText(award.lead_row), {{"[t]", award.day}});
  for (const auto& [line, met] : award.requirements()) text += '\n' + (met ? GainText(line) : line);
  card.BiaoTiText.SetText(HuoDongText(award.title_row));
  card.MiaoShuText.SetText(text);
  // The award holds a pointer to its own flag in HuoDongData, which lets one function serve the
  // three awards.
  card.ZhuangTaiText.SetText(HuoDongText(game_huo_dong::kStatus) +
                             HuoDongText(GameData::HuoDong.*award.won ? game_huo_dong::kWon : game_huo_dong::kNotWon));
}

void ShowTakeoutOffer(ActivityCard& card) {
  card.BiaoTiText.SetText(HuoDongText(game_huo_dong::kTakeoutTitle));
  card.MiaoShuText.SetText(Fill(HuoDongText(game_huo_dong::kTakeoutOffer),
                                {{"[n1]", WaiMaiManager::Day1}, {"[n2]", WaiMaiManager::Day2}, {"[hc]", "\n"}}));
}

void ShowTravelOffer(ActivityCard& card) {
  std::vector<std::string> names;
  for (const int id : GameData::HuoDong.LvYouDaZheList) names.push_back(TravelName(id));
  // The rate is the part still paid: 0.75 gives (1 - 0.75) * 100 = 25, shown as "25%". A fraction
  // of a percent is cut off.
  const std::string reduction = std::to_string(TruncateToInt((1 - HuoDongData::LvYouDaZheLv) * 100)) + '%';
  card.BiaoTiText.SetText(HuoDongText(game_huo_dong::kTravelTitle));
  card.MiaoShuText.SetText(
      Fill(HuoDongText(game_huo_dong::kTravelOffer), {{"[m]", Join(names, "    ")}, {"[n]", reduction}}));
}

}  // namespace

// The button starts hidden because award and offer cards have no code that shows or hides it; the
// contest cards set it when they are drawn.
ActivityCard::ActivityCard(ui::Element* page, std::string name) : Group(page, std::move(name)) {
  CanSaiButton.SetShown(false);
}

// Members are built in the order of the class: the panel, the tab bar, the pages that take both,
// then the cards that take a page. Moving a declaration could hand a constructor something not yet
// built.
HuoDongController::HuoDongController()
    : Controller("HuoDongController"),
      HuoDongJieMian(this, "HuoDongJieMian", GameUi(game_ui::kActivitiesTitle)),
      XieZuoFenYe(&HuoDongJieMian, tabs_, "XieZuo", HuoDongText(game_huo_dong::kWritingTab)),
      MeiShuFenYe(&HuoDongJieMian, tabs_, "MeiShu", HuoDongText(game_huo_dong::kArtTab)),
      YinYueFenYe(&HuoDongJieMian, tabs_, "YinYue", HuoDongText(game_huo_dong::kMusicTab)),
      YouXiFenYe(&HuoDongJieMian, tabs_, "YouXi", HuoDongText(game_huo_dong::kGameTab)),
      QiTaFenYe(&HuoDongJieMian, tabs_, "QiTa", HuoDongText(game_huo_dong::kOtherTab)) {
  HuoDongJieMian.on_show = [this] { ShowActivities(); };
  OfferSignUp(DuanPianXiaoShuoBiSai, kShortStoryContest);
  OfferSignUp(ChaHuaBiSai, kIllustrationContest);
  OfferSignUp(YinYueBiSai, kMusicContest);
  YouXiZhiZuoBiSai.CanSaiButton.SetText(HuoDongText(game_huo_dong::kJoin));
  YouXiZhiZuoBiSai.CanSaiButton.on_click = [this] { ChuFaCanSai(); };
}

void HuoDongController::ShowActivities() {
  ShowContest(DuanPianXiaoShuoBiSai, kShortStoryContest);
  ShowContest(ChaHuaBiSai, kIllustrationContest);
  ShowContest(YinYueBiSai, kMusicContest);
  ShowGameContest(YouXiZhiZuoBiSai);
  ShowAward(NianDuManHuaJia, kNianDuManHuaJia);
  ShowAward(NianDuYouXiXinXing, kNianDuYouXiXinXing);
  ShowAward(NianDuYinYueXinXing, kNianDuYinYueXinXing);
  ShowTakeoutOffer(WaiMaiDaZhe);
  ShowTravelOffer(LvYouDaZhe);
}

// The button is shown just while the contest is open and not joined, as ShowGameContest found it;
// here only the costs and conditions of AdmitToGameContest are tested.
void HuoDongController::ChuFaCanSai() {
  SettingController::PlayButtonSound();
  // A yes means the inspiration is already spent, so the action must follow. On a no the screen
  // stays open.
  if (!AdmitToGameContest()) return;
  HuoDongJieMian.GuanBiButton.Click();
  XingDongController::GetInstance().YouXiZhiZuoBiSai(HuoDongData::YouXiZhiZuoBiSaiSuoXuTime);
}

}  // namespace oneroom
