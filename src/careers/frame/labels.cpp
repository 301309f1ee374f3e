#include "careers/frame/labels.h"

#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/effect_texts.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kDeadline = 3004;
constexpr int kPay = 3005;
constexpr int kPenalty = 3006;
constexpr int kLeft = 3019;
constexpr int kGain = 3026;
constexpr int kCharging = 4015;
constexpr int kEnteredIn = 4028;

}  // namespace

std::string Lines(std::initializer_list<std::string> lines) { return Join(lines, "\n"); }

std::string Workload(int hours) { return GameUi(career_label::kWorkload) + HoursText(hours); }

std::string HoursLeft(const WorkData& work) { return GameUi(kLeft) + HoursText(work.ShengYuGongZuoTime()); }

std::string Dated(int label, int day) { return Lines({GameUi(label), ChangJingData::GetTimeString(day)}); }

std::string EnteredIn(int contest_name_row) { return Fill(GameUi(kEnteredIn), {{"*", HuoDongText(contest_name_row)}}); }

std::string Charging(const Serial& serial) {
  return Spaced(kCharging, GameUi(serial.isFuFei ? career_label::kPaid : career_label::kFree));
}

std::string Deadline(const CommissionWork& work) { return GameUi(kDeadline) + DaysText(work.JiaoGaoTime); }

std::string PayAndPenalty(const CommissionWork& work) {
  return GameUi(kPay) + GainText(Shortest(work.Money())) + " " + Fill(GameUi(kPenalty), {{"*", work.WeiYueBeiShu}});
}

std::string PopularityGain(const CommissionWork& work) {
  return Fill(GameUi(kGain), {{"[sx]", NameOf(Attribute::RenQi)}}) + std::to_string(work.TG_RenQi);
}

std::string BreachQuestion(const CommissionWork& work) {
  const bool can_pay = CanAfford(static_cast<float>(work.PeiKuan()));
  return Fill(GameText(can_pay ? game_text::kConfirmBreach : game_text::kConfirmRuin), {{"*", work.PeiKuan()}});
}

}  // namespace oneroom
