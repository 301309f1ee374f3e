#include "careers/frame/history_row.h"

#include <array>

#include "careers/frame/labels.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tooltips/tips.h"
#include "core/wording.h"
#include "platform/numbers.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kState = 4017;
constexpr int kOngoing = 4018;
constexpr int kFinished = 4019;
constexpr int kAbandoned = 4020;
constexpr int kReaders = 4021;
constexpr int kUpdatedOn = 4025;
constexpr int kSubmittedOn = 4034;
constexpr int kFirstChapter = 4036;
constexpr std::array kContestResults = {4033, 4030, 4031, 4032, 4029};  // by HuoJiangQingKuang

}  // namespace

void HistoryRow::Describe(std::string_view what, std::string_view result, int date_label) {
  MiaoShuText.SetText(what);
  MiaoShu2Text.SetText(result);
  MiaoShu3Text.SetText(Dated(date_label, work()->FaBuTimeDay));
}

void HistoryRow::DescribeSerial(const Serial& serial) {
  const int state = serial.isWanJie ? kFinished : serial.isQiKeng() ? kAbandoned : kOngoing;
  Describe(Lines({Spaced(career_label::kChapters, std::to_string(serial.ZhangJieNum())) + kWideGap +
                      Spaced(kFirstChapter, ChangJingData::GetTimeString(serial.DiYiZhangFaBuTimeDay)),
                  Charging(serial) + kWideGap + GameUi(kState) + "  " + GameUi(state)}),
           Lines({Spaced(kReaders, std::to_string(serial.YueDuLiang)),
                  Spaced(career_label::kIncome, Shortest(work()->Money()))}),
           kUpdatedOn);
  SetTip(*this, game_text::kReadersTip);
}

void HistoryRow::DescribeContestEntry(const PrintableWork& entry, int contest_name_row) {
  Describe(EnteredIn(contest_name_row), GameUi(kContestResults[IndexOf(entry.HuoJiangQingKuangNow)]), kSubmittedOn);
}

}  // namespace oneroom
