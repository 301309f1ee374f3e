/*
 * Writes the three texts of a history row: what the work is, how it did and when. DescribeSerial
 * and DescribeContestEntry compose the texts for their kinds and hand them to Describe, which sets
 * the fields and takes the day from the work itself.
 */
#include "careers/frame/history_row.h"

#include <array>

#include "careers/frame/labels.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tooltips/tips.h"
#include "core/wording.h"
#include "platform/numbers.h"

namespace oneroom {

namespace {

// Rows of Game_UI.
// By HuoJiangQingKuang.
constexpr std::array kContestResults = {game_ui::kNoContestPrize, game_ui::kContestFirstPrize,
                                        game_ui::kContestSecondPrize, game_ui::kContestThirdPrize,
                                        game_ui::kContestJudging};

}  // namespace

void HistoryRow::Describe(std::string_view what, std::string_view result, int date_label) {
  MiaoShuText.SetText(what);
  MiaoShu2Text.SetText(result);
  MiaoShu3Text.SetText(Dated(date_label, work()->FaBuTimeDay));
}

void HistoryRow::DescribeSerial(const Serial& serial) {
  // The order decides: a finished serial shows as finished, whatever isQiKeng says.
  const int state = serial.isWanJie     ? game_ui::kSerialFinished
                    : serial.isQiKeng() ? game_ui::kSerialAbandoned
                                        : game_ui::kSerialOngoing;
  Describe(Lines({Spaced(game_ui::kChapters, std::to_string(serial.ZhangJieNum())) + kWideGap +
                      Spaced(game_ui::kFirstChapter, ChangJingData::GetTimeString(serial.DiYiZhangFaBuTimeDay)),
                  Charging(serial) + kWideGap + GameUi(game_ui::kSerialState) + "  " + GameUi(state)}),
           Lines({Spaced(game_ui::kReaders, std::to_string(serial.YueDuLiang)),
                  Spaced(game_ui::kIncome, Shortest(work()->Money()))}),
           game_ui::kUpdatedOn);
  SetTip(*this, game_text::kReadersTip);
}

void HistoryRow::DescribeContestEntry(const PrintableWork& entry, int contest_name_row) {
  // The state serves as a position in kContestResults: 0 reads kNoContestPrize and 4 reads
  // kContestJudging. A new state needs its own entry at the matching place, or the lookup runs
  // past the end of the array.
  Describe(EnteredIn(contest_name_row), GameUi(kContestResults[IndexOf(entry.HuoJiangQingKuangNow)]),
           game_ui::kSubmittedOn);
}

}  // namespace oneroom
