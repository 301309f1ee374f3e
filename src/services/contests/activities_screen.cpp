#include "services/contests/activities_screen.h"

#include <utility>
#include <vector>

#include "core/actions/action_driver.h"
#include "core/records/effect_texts.h"
#include "core/settings/settings_screen.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "services/contests/awards.h"
#include "services/contests/game_contest.h"
#include "services/contests/monthly_contest.h"
#include "services/food/takeout_menu.h"
#include "services/travel/destinations.h"

namespace oneroom {
namespace {

constexpr int kTitle = 23040;  // Game_UI

// Rows of Game_HuoDong.
constexpr int kWritingTab = 1000;
constexpr int kDeadline = 1003;
constexpr int kFirstPrize = 1004;
constexpr int kResultDay = 1007;
constexpr int kStatus = 1008;
constexpr int kNotSignedUp = 1009;  // the next two states follow
constexpr int kSignUp = 1012;
constexpr int kSignUpClosed = 1014;
constexpr int kOtherTab = 2000;
constexpr int kTakeoutTitle = 2001;
constexpr int kTakeoutOffer = 2002;
constexpr int kTravelTitle = 2003;
constexpr int kTravelOffer = 2004;
constexpr int kArtTab = 3000;
constexpr int kNotWon = 3012;
constexpr int kWon = 3013;
constexpr int kGameTab = 4000;
constexpr int kGameTitle = 4001;
constexpr int kGameLead = 4002;
constexpr int kGameRewardLead = 4003;
constexpr int kGameReward = 4004;
constexpr int kGameRules = 4005;
constexpr int kGameClosed = 4006;
constexpr int kElementUnknown = 4007;
constexpr int kJoin = 4008;
constexpr int kJoined = 4010;
constexpr int kMayJoin = 4011;
constexpr int kMusicTab = 5000;

std::string PrizeLines(const ContestPrizes& prizes) {
  std::string lines;
  for (const int prize : {1, 2, 3}) {
    lines += Fill(HuoDongText(kFirstPrize + prize - 1),
                  {{"*", prizes.JiangJin(prize)}, {"@", prizes.HuoJiangRenShu(prize)}}) +
             '\n';
  }
  return lines;
}

std::string StatusText(int row) { return HuoDongText(kStatus) + '\n' + HuoDongText(row); }

template <class Work>
void ShowContest(ActivityCard& card, const MonthlyContest<Work>& contest) {
  const HuoDongZhuangTai state = contest.record().ZhuangTai;
  card.BiaoTiText.SetText(HuoDongText(contest.entries.name_row));
  card.MiaoShuText.SetText(HuoDongText(contest.lead_row) + contest.career().AbilityName(contest.record().BenYueZhuTi) +
                           "  " + HuoDongText(kDeadline) + '\n' + PrizeLines(contest.record().prizes) +
                           HuoDongText(kResultDay));
  card.ZhuangTaiText.SetText(state == HuoDongZhuangTai::BaoMingJieZhi
                                 ? HuoDongText(kSignUpClosed)
                                 : StatusText(kNotSignedUp + static_cast<int>(state)));
  card.CanSaiButton.SetShown(state == HuoDongZhuangTai::WeiBaoMing);
}

template <class Work>
void OfferSignUp(ActivityCard& card, const MonthlyContest<Work>& contest) {
  card.CanSaiButton.SetText(HuoDongText(kSignUp));
  card.CanSaiButton.on_click = [&card, &contest] {
    SettingController::PlayButtonSound();
    contest.BaoMingCanSai();
    ShowContest(card, contest);
  };
}

void ShowGameContest(ActivityCard& card) {
  constexpr int kHours = HuoDongData::YouXiZhiZuoBiSaiSuoXuTime;
  const Contest& contest = GameData::HuoDong.YouXiZhiZuoBiSai;
  const bool open = IsGameContestOpen();
  const bool joined = contest.ZhuangTai == HuoDongZhuangTai::YiCanSai;
  const std::string& element = open ? kProgramming.AbilityName(contest.BenYueZhuTi) : HuoDongText(kElementUnknown);
  const std::string reward = Fill(HuoDongText(kGameReward), {{"[num]", HuoDongData::YouXiZhiZuoZengZhangShuXingNum}});
  const std::string rules = Fill(HuoDongText(kGameRules), {{"[n1]", kHours},
                                                           {"[n2]", HuoDongData::YouXiZhiZuoCanSaiDayMin},
                                                           {"[n3]", HuoDongData::YouXiZhiZuoCanSaiDayMax},
                                                           {"[n4]", HuoDongData::YouXiZhiZuoFaJiangDay}});
  card.BiaoTiText.SetText(Fill(HuoDongText(kGameTitle), {{"[num]", kHours}}));
  card.MiaoShuText.SetText(HuoDongText(kGameLead) + element + '\n' + PrizeLines(contest.prizes) +
                           HuoDongText(kGameRewardLead) + reward + '\n' + rules);
  card.ZhuangTaiText.SetText(StatusText(!open ? kGameClosed : joined ? kJoined : kMayJoin));
  card.CanSaiButton.SetShown(open && !joined);
}

void ShowAward(ActivityCard& card, const AnnualAward& award) {
  std::string text = Fill(HuoDongText(award.lead_row), {{"[t]", award.day}});
  for (const auto& [line, met] : award.requirements()) text += '\n' + (met ? GainText(line) : line);
  card.BiaoTiText.SetText(HuoDongText(award.title_row));
  card.MiaoShuText.SetText(text);
  card.ZhuangTaiText.SetText(HuoDongText(kStatus) + HuoDongText(GameData::HuoDong.*award.won ? kWon : kNotWon));
}

void ShowTakeoutOffer(ActivityCard& card) {
  card.BiaoTiText.SetText(HuoDongText(kTakeoutTitle));
  card.MiaoShuText.SetText(
      Fill(HuoDongText(kTakeoutOffer), {{"[n1]", WaiMaiManager::Day1}, {"[n2]", WaiMaiManager::Day2}, {"[hc]", "\n"}}));
}

void ShowTravelOffer(ActivityCard& card) {
  std::vector<std::string> names;
  for (const int id : GameData::HuoDong.LvYouDaZheList) names.push_back(TravelName(id));
  const std::string reduction = std::to_string(TruncateToInt((1 - HuoDongData::LvYouDaZheLv) * 100)) + '%';
  card.BiaoTiText.SetText(HuoDongText(kTravelTitle));
  card.MiaoShuText.SetText(Fill(HuoDongText(kTravelOffer), {{"[m]", Join(names, "    ")}, {"[n]", reduction}}));
}

}  // namespace

ActivityCard::ActivityCard(ui::Element* page, std::string name) : Group(page, std::move(name)) {
  CanSaiButton.SetShown(false);
}

HuoDongController::HuoDongController()
    : Controller("HuoDongController"),
      HuoDongJieMian(this, "HuoDongJieMian", GameUi(kTitle)),
      XieZuoFenYe(&HuoDongJieMian, tabs_, "XieZuo", HuoDongText(kWritingTab)),
      MeiShuFenYe(&HuoDongJieMian, tabs_, "MeiShu", HuoDongText(kArtTab)),
      YinYueFenYe(&HuoDongJieMian, tabs_, "YinYue", HuoDongText(kMusicTab)),
      YouXiFenYe(&HuoDongJieMian, tabs_, "YouXi", HuoDongText(kGameTab)),
      QiTaFenYe(&HuoDongJieMian, tabs_, "QiTa", HuoDongText(kOtherTab)) {
  HuoDongJieMian.on_show = [this] { ShowActivities(); };
  OfferSignUp(DuanPianXiaoShuoBiSai, kShortStoryContest);
  OfferSignUp(ChaHuaBiSai, kIllustrationContest);
  OfferSignUp(YinYueBiSai, kMusicContest);
  YouXiZhiZuoBiSai.CanSaiButton.SetText(HuoDongText(kJoin));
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

void HuoDongController::ChuFaCanSai() {
  SettingController::PlayButtonSound();
  if (!AdmitToGameContest()) return;
  HuoDongJieMian.GuanBiButton.Click();
  XingDongController::GetInstance().YouXiZhiZuoBiSai(HuoDongData::YouXiZhiZuoBiSaiSuoXuTime);
}

}  // namespace oneroom
