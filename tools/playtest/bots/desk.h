#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "careers/frame/career.h"
#include "core/tables/combinations.h"
#include "playtest/bots/bot.h"

namespace oneroom::playtest {

// One section of a creation form and what to switch on in it: abilities by id, options by position.
struct Choice {
  std::string_view section;
  std::vector<int> ids;
};

// A career's screen, as a bot uses it.
class Desk {
 public:
  Desk(Bot& bot, const Career& career) : bot_(bot), career_(career) {}

  void Open(std::string_view tab);
  // Opens the tab, and taps a button on the work's card.
  void TapCard(std::string_view tab, const WorkData& work, std::string_view button);

  bool WorkOn(const WorkData& work);  // false for want of inspiration
  void Release(const WorkData& work) { TapCard("DangQianWork", work, "FaBuButton"); }
  void Practise();
  void Create(std::string_view form, std::string_view title, const std::vector<Choice>& choices);

  bool CanUnlock(std::span<const int> abilities) const;  // they are unlocked, or the points for them are free
  void Unlock(std::span<const int> abilities);

  // The `count` abilities within reach that sell best together with `given`, which they follow in the result. Empty if
  // there are too few.
  std::vector<int> BestPicks(std::span<const int> candidates, std::size_t count, const Combinations& combinations,
                             std::vector<int> given = {}) const;

 private:
  Bot& bot_;
  const Career& career_;
};

// The first work of that kind in progress, or null.
template <class Work>
std::shared_ptr<Work> InProgress(const CareerOf<Work>& career, decltype(Work::WorkType) kind) {
  return FindIn(career.works, [kind](const Work& work) { return work.WorkType == kind; });
}

// The hours of work that can be counted on in a day.
float WorkHoursPerDay();
bool HasInspirationFor(int hours);

}  // namespace oneroom::playtest
