#include "events/suitors.h"

#include <algorithm>
#include <vector>

#include "core/tables/ids.h"
#include "events/story.h"

namespace oneroom {
namespace {

// Events, by suitor.
constexpr std::array kGreeting = {22001, 23001, 24001};
constexpr std::array kAfterFirstDate = {22020, 23021};
constexpr std::array kProposal = {22900, 23900};
constexpr std::array kWithdrawal = {22903, 23902};  // he learns that she has accepted the other

// The librarian's answers that end a conversation. One that waited overnight comes before he talks of the date.
constexpr std::array kClosingLines = {22025, 22027, 22029, 22031};

ShiJianData& story = GameData::ShiJian;

std::size_t RivalOf(std::size_t suitor) { return suitor == kLibrarian ? kVet : kLibrarian; }

int LastEventOf(std::size_t suitor) { return Contact(contact::kSuitors[suitor]).LastShiJianID; }

bool AwaitsAnswer(std::size_t suitor) {
  const int last = LastEventOf(suitor);
  return last >= 1 && story.AllShiJianDic.at(last).replies.front().HuiFuID >= 1;
}

void FireEarliest(std::vector<int>& waiting) {
  const int earliest = std::ranges::min(waiting);
  story.ShiJianFaSheng(earliest);
  std::erase(waiting, earliest);
}

}  // namespace

std::optional<std::size_t> SuitorOf(int contact_id) {
  const auto* found = std::ranges::find(contact::kSuitors, contact_id);
  if (found == contact::kSuitors.end()) return std::nullopt;
  return found - contact::kSuitors.begin();
}

bool IsInTouch(std::size_t suitor) { return story.isNanHaoYou[suitor] && !story.isNanLaHei[suitor]; }

void BefriendSuitor(std::size_t suitor) {
  story.isNanHaoYou[suitor] = true;
  story.ShiJianFaSheng(kGreeting[suitor]);
}

void DeliverWaitingLine(std::size_t suitor) {
  std::vector<int>& waiting = story.NanShiJianDaiFaSheng[suitor];
  if (IsInTouch(suitor) && !waiting.empty() && !AwaitsAnswer(suitor)) FireEarliest(waiting);
}

void ProposeIfReady(std::size_t suitor) {
  if (!IsInTouch(suitor) || story.isNanDaYingJieHun[suitor] >= ShiJianData::kProposed) return;
  if (story.ZongYueHuiCiShu[suitor] < ShiJianData::JieHunYaoQiuYueHuiCiShu) return;
  story.NanShiJianDaiFaSheng[suitor].clear();
  story.ShiJianFaSheng(kProposal[suitor]);
  story.isNanDaYingJieHun[suitor] = ShiJianData::kProposed;
  if (story.isNanDaYingJieHun[RivalOf(suitor)] == ShiJianData::kEngaged) story.ShiJianFaSheng(kWithdrawal[suitor]);
}

void AcceptProposal(std::size_t suitor) {
  story.isNanDaYingJieHun[suitor] = ShiJianData::kEngaged;
  const std::size_t rival = RivalOf(suitor);
  if (LastEventOf(rival) == kProposal[rival]) story.ShiJianFaSheng(kWithdrawal[rival]);
}

void WriteAfterFirstDate(std::size_t suitor) {
  std::vector<int>& waiting = story.NanShiJianDaiFaSheng[suitor];
  if (!waiting.empty() && Contains(kClosingLines, std::ranges::min(waiting))) FireEarliest(waiting);
  story.ShiJianFaSheng(kAfterFirstDate[suitor]);
}

}  // namespace oneroom
