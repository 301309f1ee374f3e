/*
 * Puts together the phrases that the careers' screens share, from rows of the text tables and the
 * figures of a work. Nothing is kept between calls, so a screen must ask again once a work has
 * changed.
 */
#include "careers/frame/labels.h"

#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/effect_texts.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

std::string Lines(std::initializer_list<std::string> lines) { return Join(lines, "\n"); }

std::string Workload(int hours) { return GameUi(game_ui::kWorkload) + HoursText(hours); }

std::string HoursLeft(const WorkData& work) {
  return GameUi(game_ui::kHoursLeft) + HoursText(work.ShengYuGongZuoTime());
}

std::string Dated(int label, int day) { return Lines({GameUi(label), ChangJingData::GetTimeString(day)}); }

std::string EnteredIn(int contest_name_row) {
  return Fill(GameUi(game_ui::kEnteredIn), {{"*", HuoDongText(contest_name_row)}});
}

std::string Charging(const Serial& serial) {
  return Spaced(game_ui::kCharging, GameUi(serial.isFuFei ? game_ui::kPaid : game_ui::kFree));
}

std::string Deadline(const CommissionWork& work) { return GameUi(game_ui::kDeadline) + DaysText(work.JiaoGaoTime); }

// The penalty appears here as the multiplier WeiYueBeiShu; the sum itself, PeiKuan, appears in
// BreachQuestion.
std::string PayAndPenalty(const CommissionWork& work) {
  return GameUi(game_ui::kPay) + GainText(Shortest(work.Money())) + " " +
         Fill(GameUi(game_ui::kPenalty), {{"*", work.WeiYueBeiShu}});
}

std::string PopularityGain(const CommissionWork& work) {
  // Only the attribute's name has a mark in the row; the number is appended, so it stands last in
  // every language.
  return Fill(GameUi(game_ui::kGain), {{"[sx]", NameOf(Attribute::RenQi)}}) + std::to_string(work.TG_RenQi);
}

std::string BreachQuestion(const CommissionWork& work) {
  // Tests the same sum that Commissions::Breach charges, so the warning of ruin matches what a yes
  // will cost.
  const bool can_pay = CanAfford(static_cast<float>(work.PeiKuan()));
  return Fill(GameText(can_pay ? game_text::kConfirmBreach : game_text::kConfirmRuin), {{"*", work.PeiKuan()}});
}

}  // namespace oneroom
