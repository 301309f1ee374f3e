/*
 * Carries a serial from its first chapter to its last, for novels and comics alike. WriteNovels
 * and DrawComics look for one in progress: without one, Begin creates it, and otherwise Continue
 * works on it, releases a chapter or ends it. One call makes one such step.
 */
#include "playtest/bots/desk.h"
#include "playtest/bots/habits.h"

namespace oneroom::playtest {
namespace {

constexpr std::size_t kSubjects = 5;
constexpr int kPaid = 1;
constexpr int kDaysToSellInPrint = 20;
constexpr int kDaysForShortestSerial = 20;

bool Begin(Bot& bot, const Career& career, std::string_view form, std::string_view title) {
  // Both careers need a free place, as a comic also has a script among the writings. With 39 days
  // left nothing is begun, with 40 it still is.
  if (kWriting.IsFull() || kPainting.IsFull() || DaysLeft() < kDaysForShortestSerial + kDaysToSellInPrint) return false;
  Desk writing(bot, kWriting);
  const std::vector<int> subjects = writing.BestPicks(kTiCaiId, kSubjects, GameConfig::ZongTiCaiZuHeList);
  if (subjects.empty()) return false;
  writing.Unlock(subjects);
  Desk(bot, career).Create(form, title, {{"TiCai", subjects}, {"FeiYong", {kPaid}}});
  return true;
}

// The last chapter comes at the planned length, or when there is just time left to sell it in print.
template <class Work>
bool Continue(Bot& bot, const CareerOf<Work>& career, const Work& serial, int chapters_to_print) {
  Desk desk(bot, career);
  if (!serial.IsDone()) return desk.WorkOn(serial);
  // A plan of 200 chapters aims for 200 until 20 days are left; from then on the least number that
  // can be printed is enough.
  if (serial.ZhangJieNum() >= (DaysLeft() <= kDaysToSellInPrint ? chapters_to_print : bot.plan.chapters)) {
    desk.TapCard("DangQianWork", serial, "WanJieButton");
    bot.Tap("QueRenButton");
  } else {
    desk.Release(serial);
  }
  return true;
}

}  // namespace

bool WriteNovels(Bot& bot) {
  const auto novel = InProgress(kWriting, XieZuoWorkData::kSerial);
  if (!novel) return Begin(bot, kWriting, "XiaoShuo", "深夜便利店");
  return Continue(bot, kWriting, *novel, PlayerData::XiaoShuoChuBanZhangJieNum);
}

bool DrawComics(Bot& bot) {
  const auto comic = InProgress(kPainting, HuiHuaWorkData::kSerial);
  if (!comic) return Begin(bot, kPainting, "ManHua", "年糕的一天");
  // The script comes first: until drawing has started, the work goes into the writing.
  if (!comic->isHuiHuaStart()) return Desk(bot, kWriting).WorkOn(*GameData::Player.ScriptOf(*comic));
  return Continue(bot, kPainting, *comic, PlayerData::ManHuaChuBanZhangJieNum);
}

}  // namespace oneroom::playtest
