/*
 * Fires the scripted lines of the story being played at their minute of the game's calendar.
 * ShiJianFaShengXuLie first drops minutes that no table names, then picks the tables of the
 * current character, and Run performs each row that is due, from top to bottom. The tables of the
 * mother and of the former partner are chosen afresh each time from the story's state, so a flag
 * changed by one row decides which rows can follow. A row whose minute passes while its table is
 * not chosen is skipped, not made up for later.
 */
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/hooks.h"
#include "events/chat_screen.h"
#include "events/schedule.h"
#include "events/story.h"
#include "events/story_widgets.h"
#include "events/stress.h"
#include "events/suitors.h"
#include "events/surgery.h"

// When each line of the three stories arrives. The numbers are rows of the event table.
namespace oneroom {
namespace {

using schedule::Daily;
using schedule::Monthly;
using schedule::Once;
using schedule::OnDay;
using schedule::Row;
using schedule::Yearly;

ShiJianData& story = GameData::ShiJian;

// The event numbers are template arguments, so a table can hold each instance as a function
// without parameters, which is how Run calls it. The comma fold goes from left to right:
// Fire<11001, 11002> fires 11001 first.
template <int... kEvents>
void Fire() {
  (story.ShiJianFaSheng(kEvents), ...);
}

// ZhaiNan and his mother.

constexpr int kSurgeryDay = ShiJianData::ShouShuDay;

// A later event of hers replaces the last number, and then nothing is asked. kGreeting has to be
// the number fired on the 4th by the same table: 10004 before treatment, 11013 during it.
template <int kGreeting>
void AskAgainIfUnanswered() {
  if (Mother().LastShiJianID == kGreeting) Fire<10008>();
}

template <int kEvent>
void HerBirthday() {
  // Cleared before the event, so last year's wish cannot count. SighIfForgotten reads the flag at
  // 0:01 the next day, which leaves the player from 8:01 until midnight.
  Mother().isShengRiZhuFu = false;
  Fire<kEvent>();
}

void SighIfForgotten() {
  if (!Mother().isShengRiZhuFu) Fire<10007>();
}

void FallIll() {
  // Comes first, so the chance and the price are set by the time the two events fire.
  Diagnose();
  Fire<11001, 11002>();
}

template <int kNews>
void Die() {
  Fire<kNews, 11006>();
  Mother().isHuoZhe = false;
}

void EndSurgery() {
  if (SurgerySucceeds()) {
    Fire<11009>();
  } else {
    Die<11008>();
  }
  // Cleared after either outcome, which takes her out of kMotherInTreatment. The display is
  // refreshed afterwards, so that it can reflect the new value.
  Mother().isXuYaoKanWang = false;
  StoryWidgets::GetInstance().GengXinKanWangXianShi();
}

constexpr Row kMotherUntreated[] = {
    {Monthly({13, 26}).At(12, 1), Fire<10001>},
    {Yearly(2, 4).At(9, 1), Fire<10004>},
    {Yearly(2, 10).At(9, 1), AskAgainIfUnanswered<10004>},
    {Yearly(3, 8).At(8, 1), HerBirthday<10005>},
    {Yearly(3, 9).At(0, 1), SighIfForgotten},
    {Once(1, 4, 15).At(10, 1), FallIll},
    {Once(2, 3, 3).At(19, 1), Die<11005>},
};

constexpr Row kMotherInTreatment[] = {
    {Monthly({1, 8, 15, 22}).At(13, 1), Fire<11004>},
    {Yearly(2, 4).At(9, 1), Fire<11013>},
    {Yearly(2, 10).At(9, 1), AskAgainIfUnanswered<11013>},
    {Yearly(3, 8).At(8, 1), HerBirthday<11011>},
    {Yearly(3, 9).At(0, 1), SighIfForgotten},
    {OnDay(kSurgeryDay).At(ShiJianData::ShouShuStartHour, 0), Fire<11007>},
    {OnDay(kSurgeryDay).At(ShiJianData::ShouShuEndHour, 0), EndSurgery},
};

constexpr Row kMotherRecovered[] = {
    {Yearly(4, 16).At(9, 1), Fire<11010>},
};

// ShenLv, her father, her cousin and her suitors.

void FatherWrites() {
  constexpr int kFirstMessage = 20001;
  constexpr int kMessages = 14;
  // The index counts the messages already sent: 0 gives event 20001, 13 gives 20014, and at 14 he
  // falls silent. Blocking him spares her the stress as well, since that is added after this
  // return.
  if (story.isDieLaHei || story.DieXiaoXiIndex >= kMessages) return;
  story.ShiJianFaSheng(kFirstMessage + story.DieXiaoXiIndex++);
  AddStress(ShiJianData::FuMianXiaoXiYaLiBianHua);
}

void CousinSendsSnack() {
  // An item number for GiveSnack. The same number in MarrySomeoneElse is an event.
  constexpr int kSnack = 32001;
  Fire<21001>();
  hooks::GiveSnack(kSnack);
}

// A suitor's lines wait their turn, even before she has met him.
template <std::size_t kSuitor, int kEvent>
void Queue() {
  story.NanShiJianDaiFaSheng[kSuitor].push_back(kEvent);
}

template <std::size_t kSuitor>
void Propose() {
  ProposeIfReady(kSuitor);
}

template <std::size_t kSuitor>
void Deliver() {
  const bool on_a_date = GameData::Player.DangQianZhuangTai == PlayerZhuangTai::YueHui;
  // A date holds back the lines of the librarian and the vet, whose next chance is the 11:30 row
  // of the following day. The swindler's lines come through regardless.
  if (kSuitor == kSwindler || !on_a_date) DeliverWaitingLine(kSuitor);
}

// Each suitor's Queue rows stand above his Deliver row. When both fall due at 11:01 for the
// swindler, the new line is therefore already waiting. The vet's lines are queued at 13:01, after
// that day's delivery, and wait at least until the next day.
constexpr Row kShenLv[] = {
    {Monthly({9, 18, 27}).At(10, 1), FatherWrites},
    {Monthly({13, 26}).At(13, 1), CousinSendsSnack},

    {OnDay(17).At(9, 1), Queue<kLibrarian, 22006>},
    {OnDay(31).At(9, 1), Queue<kLibrarian, 22010>},
    {OnDay(45).At(9, 1), Queue<kLibrarian, 22013>},
    {OnDay(66).At(9, 1), Queue<kLibrarian, 22019>},
    {OnDay(108).At(9, 1), Queue<kLibrarian, 22024>},
    {OnDay(136).At(9, 1), Queue<kLibrarian, 22026>},
    {OnDay(164).At(9, 1), Queue<kLibrarian, 22028>},
    {OnDay(185).At(9, 1), Queue<kLibrarian, 22030>},
    {OnDay(199).At(20, 1), Propose<kLibrarian>},
    {OnDay(206).At(20, 1), Propose<kLibrarian>},
    {OnDay(213).At(20, 1), Propose<kLibrarian>},
    {OnDay(220).At(20, 1), Propose<kLibrarian>},
    {Daily().At(11, 30), Deliver<kLibrarian>},

    {OnDay(18).At(13, 1), Queue<kVet, 23009>},
    {OnDay(32).At(13, 1), Queue<kVet, 23011>},
    {OnDay(46).At(13, 1), Queue<kVet, 23015>},
    {OnDay(67).At(13, 1), Queue<kVet, 23018>},
    {OnDay(109).At(13, 1), Queue<kVet, 23022>},
    {OnDay(137).At(13, 1), Queue<kVet, 23023>},
    {OnDay(165).At(13, 1), Queue<kVet, 23024>},
    {OnDay(200).At(20, 1), Propose<kVet>},
    {OnDay(207).At(20, 1), Propose<kVet>},
    {OnDay(214).At(20, 1), Propose<kVet>},
    {OnDay(221).At(20, 1), Propose<kVet>},
    {Daily().At(11, 30), Deliver<kVet>},

    {OnDay(16).At(11, 1), Queue<kSwindler, 24005>},
    {OnDay(44).At(11, 1), Queue<kSwindler, 24009>},
    {OnDay(65).At(11, 1), Queue<kSwindler, 24012>},
    {OnDay(79).At(11, 1), Queue<kSwindler, 24017>},
    {OnDay(107).At(11, 1), Queue<kSwindler, 24021>},
    {OnDay(128).At(11, 1), Queue<kSwindler, 24025>},
    {OnDay(205).At(11, 1), Queue<kSwindler, 24031>},
    {Monthly({2, 6, 9, 13, 16, 20, 23, 27}).At(11, 1), Deliver<kSwindler>},
};

// BaiJvYi, his mother and his former partner.

constexpr int kLeastAffectionForPhotos = -24;

void SendPhoto(std::string_view photo, int event) {
  ShiJianController::GetInstance().ShengChengXinXi(contact::kExPartner, XinXiType::DuiFangTuPian, photo);
  story.ShiJianFaSheng(event);
}

void MarrySomeoneElse() {
  Fire<32001>();
  // AddBaiJvYiEndings reads this flag to choose between kLoveLost and kLoveRegained.
  story.isGenBieRenJieHun = true;
}

constexpr Row kBaiJvYi[] = {
    {Once(1, 1, 1).At(9, 1), Fire<30001, 31001>},
    {Monthly({1}).At(9, 30), Fire<30002>},
};

constexpr Row kExPartnerInTouch[] = {
    {Once(1, 1, 14).At(20, 30), [] { SendPhoto("xa", 31002); }},
    {Once(1, 2, 14).At(20, 30), [] { SendPhoto("bj", 31004); }},
    {Once(1, 3, 14).At(20, 30), [] { SendPhoto("sh", 31005); }},
    {Once(1, 4, 14).At(20, 30), [] { SendPhoto("pjd", 31007); }},
    {Once(2, 1, 14).At(20, 30), [] { SendPhoto("xjp", 31010); }},
    {Once(2, 2, 14).At(20, 30), [] { SendPhoto("bl", 31012); }},
    {Once(2, 3, 14).At(20, 30), [] { SendPhoto("nl", 31015); }},
    {Once(2, 4, 14).At(20, 30), Fire<33001>},
};

constexpr Row kExPartnerEstranged[] = {
    {Once(2, 4, 14).At(20, 30), MarrySomeoneElse},
};

// The few minutes of a day that any row names. In all others the timetable is one look-up.
constexpr auto kNamedMinutes = [] {
  // Worked out at compile time. A new table has to be listed here too, or its rows run only in
  // minutes that another table happens to name.
  std::array<bool, kMinutesPerDay> named{};
  const std::span<const Row> tables[] = {kMotherUntreated, kMotherInTreatment, kMotherRecovered,   kShenLv,
                                         kBaiJvYi,         kExPartnerInTouch,  kExPartnerEstranged};
  for (const auto table : tables) {
    for (const Row& row : table) named[row.when.minute_of_day] = true;
  }
  return named;
}();

void Run(std::span<const Row> table) {
  for (const Row& row : table) {
    if (row.when.IsNow(GameData::ChangJing)) row.act();
  }
}

// Death is tested first and ends all her rows. Treatment is tested before the date, so the surgery
// rows can run on kSurgeryDay itself. Once EndSurgery has cleared the flag, the rest of that day
// has no rows, and a mother who survived gets kMotherRecovered from the next day on.
std::span<const Row> MothersTable() {
  const int today = GameData::ChangJing.DayNum();
  if (!Mother().isHuoZhe) return {};
  if (Mother().isXuYaoKanWang) return kMotherInTreatment;
  if (today < kSurgeryDay) return kMotherUntreated;
  if (today > kSurgeryDay) return kMotherRecovered;
  return {};
}

std::span<const Row> ExPartnersTable() {
  // An affection of exactly -24 still counts as in touch. On the date of Once(2, 4, 14) this test
  // decides between event 33001 and the marriage to someone else.
  if (Contact(contact::kExPartner).HaoGan < kLeastAffectionForPhotos) return kExPartnerEstranged;
  return kExPartnerInTouch;
}

}  // namespace

void ShiJianData::ShiJianFaShengXuLie() {
  if (!kNamedMinutes[GameData::ChangJing.MinuteNum()]) return;
  if (InStoryOf(RenWuType::ZhaiNan)) {
    Run(MothersTable());
  } else if (InStoryOf(RenWuType::ShenLv)) {
    Run(kShenLv);
  } else if (InStoryOf(RenWuType::BaiJvYi)) {
    Run(kBaiJvYi);
    Run(ExPartnersTable());
  }
}

}  // namespace oneroom
