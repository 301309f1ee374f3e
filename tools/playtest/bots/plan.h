#pragma once

#include <limits>
#include <string_view>
#include <vector>

namespace oneroom::playtest {

// The works that a bot makes of its own accord.
enum class Trade { kNone, kNovels, kComics, kArtBooks, kTracks, kAlbums, kGames };

// What a bot does without, and comes to a bad end for.
enum class Neglect { kNothing, kFood, kSleep, kHealth, kBills };

// The slot, from 1, that answers a range of events. Elsewhere a bot gives the first reply that moves no money.
struct Answer {
  int first_event;
  int last_event;
  int slot;
};

// How a bot spends its days. The habits that read it are in habits.h.
struct Plan {
  bool paints = false;    // takes painting commissions
  bool composes = false;  // takes music commissions
  int good_wage = 0;      // by the hour; a commission that pays less is taken only for want of cash or of other work

  std::vector<int> courses{};  // each is taken as soon as it is open and affordable, the earlier ones first
  float capital = 0;           // the cash that courses leave alone, once the trade has begun
  int last_enrolment_day = std::numeric_limits<int>::max();

  Trade trade = Trade::kNone;
  int first_trade_day = 1;
  int albums_from_day = std::numeric_limits<int>::max();  // when tracks give way to them
  int chapters = 0;                                       // the length of a serial

  bool competes = false;     // enters the contests
  bool treats = false;       // keeps cheerful and fresh on drinks and snacks, which saves hours
  std::vector<int> trips{};  // one for each time that a destination is listed
  float enough_income = std::numeric_limits<float>::infinity();  // then it retires

  Neglect neglect = Neglect::kNothing;
  std::vector<Answer> answers{};
  bool drinks_cola = false;
  bool nurses_mother = false;  // visits her and buys medicine until the surgery cannot fail
  bool courts = false;         // dates the librarian
};

// A plan by name, and after it any traits that amend it: "painter+devoted+cola". A number among them is the income at
// which to retire. Throws Failure for an unknown word.
Plan FindPlan(std::string_view words);

}  // namespace oneroom::playtest
