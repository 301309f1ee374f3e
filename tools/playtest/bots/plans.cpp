/*
 * Builds the Plan that steers a bot from words joined by plus signs. Two constant tables do the
 * work: kPlans maps the first word to a full set of choices, and kTraits maps later words to small
 * functions that change a plan. FindPlan copies an entry of the first table, runs the matching
 * functions over the copy from left to right, and returns it. The course and destination arrays
 * reach the tables through Chain, and their order carries meaning, since Study and Travel search
 * the resulting lists from the front.
 */
#include <map>
#include <span>
#include <string>

#include "core/tables/ids.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "playtest/bots/plan.h"
#include "playtest/hand.h"

namespace oneroom::playtest {
namespace {

// The lists are joined in the order given, and duplicates stay. The writer gets 40001 from both
// kFree and kIdeas, which does no harm, as Study passes over a finished course. In a list of trips
// a repeat does count, because Travel compares the visits made with the number of mentions.
std::vector<int> Chain(std::initializer_list<std::span<const int>> lists) {
  std::vector<int> ids;
  for (const auto list : lists) ids.insert(ids.end(), list.begin(), list.end());
  return ids;
}

// Courses.
constexpr std::array kFree = {20001, 30001, 40001};
// The order in which a plan chains these groups decides what is bought first when several courses
// are open at once. The composer puts kMusicMastery before kWritingBasics, while the cartoonist
// puts kWritingBasics before kArtMastery.
constexpr std::array kIdeas = {40001, 40002, 40005};
constexpr std::array kGreatIdeas = {40008};
constexpr std::array kWritingBasics = {40003, 40004, 40006};
constexpr std::array kWritingMastery = {40007, 40009};
constexpr auto kArtBasics = kIds<20001, 20008>;
constexpr auto kArtMastery = kIds<20009, 20013>;
constexpr auto kMusicBasics = kIds<30001, 30005>;
constexpr auto kMusicMastery = kIds<30006, 30008>;
constexpr auto kCodeBasics = kIds<10001, 10005>;
constexpr auto kCodeMastery = kIds<10006, 10009>;

// Destinations.
constexpr std::array kNearbyTrips = {1001, 1003, 1002};
// The first three are those of kNearbyTrips, in the same order. Travel takes the first trip still
// due that it can pay for and fit into the days left, so a dear destination early in the list does
// not hold up the later ones.
constexpr std::array kMonthOfTrips = {1001, 1003, 1002, 2001, 2002, 2003, 3001, 3002, 2101, 3003};

// clang-format off
const std::map<std::string, Plan, std::less<>> kPlans = {
    // Eats, sleeps and takes commissions.
    {"plain", {.paints = true, .composes = true, .courses = Chain({kFree})}},

    // The four careers, played sensibly: the basic courses, and commissions until the career pays.
    {"writer", {.paints = true, .composes = true, .good_wage = 400, .courses = Chain({kFree, kIdeas, kWritingBasics}),
                .trade = Trade::kNovels, .first_trade_day = 40, .chapters = 80}},
    {"painter", {.paints = true, .good_wage = 100, .courses = Chain({kArtBasics, kIdeas})}},
    {"musician", {.composes = true, .good_wage = 150, .courses = Chain({kMusicBasics, kIdeas}),
                  .trade = Trade::kTracks, .first_trade_day = 60}},
    {"developer", {.paints = true, .composes = true, .good_wage = 400, .courses = Chain({kCodeBasics, kIdeas}),
                   .capital = 70000, .trade = Trade::kGames}},

    // Well-planned runs. All but the first win their career's annual award.
    {"novelist", {.paints = true, .composes = true, .good_wage = 400,
                  .courses = Chain({kFree, kIdeas, kWritingBasics, kWritingMastery, kGreatIdeas}), .last_enrolment_day = 130,
                  .trade = Trade::kNovels, .first_trade_day = 60, .chapters = 200, .treats = true}},
    {"cartoonist", {.paints = true, .good_wage = 500,
                    .courses = Chain({kArtBasics, kIdeas, kWritingBasics, kArtMastery, kGreatIdeas, kWritingMastery}),
                    .trade = Trade::kComics, .first_trade_day = 113, .chapters = 40, .competes = true, .treats = true}},
    {"composer", {.composes = true, .good_wage = 300,
                  .courses = Chain({kMusicBasics, kIdeas, kMusicMastery, kGreatIdeas, kWritingBasics, kWritingMastery}),
                  .trade = Trade::kTracks, .first_trade_day = 20, .albums_from_day = 170, .treats = true}},
    {"studio", {.paints = true, .composes = true, .good_wage = 600,
                .courses = Chain({kIdeas, kCodeBasics, kWritingBasics, kGreatIdeas, kCodeMastery, kWritingMastery, kArtBasics}),
                .capital = 70000, .trade = Trade::kGames, .treats = true}},

    // For the hard mode: tracks, whose sales grow as the rent does.
    {"frugal", {.composes = true, .good_wage = 300, .courses = Chain({kIds<30001, 30004>}), .last_enrolment_day = 28,
                .trade = Trade::kTracks}},

    // For WuCai, whose few hours of work have to pay well.
    {"choosy", {.paints = true, .good_wage = 70, .courses = Chain({kFree})}},

    // One thing only, with no paid course, to see that it does not make the rest pointless.
    {"only-novels", {.paints = true, .composes = true, .good_wage = 1000, .trade = Trade::kNovels, .chapters = 200}},
    {"only-comics", {.paints = true, .composes = true, .good_wage = 1000, .trade = Trade::kComics, .chapters = 50}},
    {"only-art-books", {.paints = true, .composes = true, .good_wage = 1000, .trade = Trade::kArtBooks}},
    {"only-tracks", {.paints = true, .composes = true, .good_wage = 1000, .trade = Trade::kTracks}},
    {"only-albums", {.paints = true, .composes = true, .good_wage = 1000, .trade = Trade::kAlbums}},
    {"only-games", {.paints = true, .composes = true, .good_wage = 1000, .trade = Trade::kGames}},

    // Bad ends.
    {"idle", {}},
    {"fasting", {.neglect = Neglect::kFood}},
    {"sleepless", {.neglect = Neglect::kSleep}},
    {"unhealthy", {.paints = true, .composes = true, .neglect = Neglect::kHealth}},
    {"spendthrift", {.courses = Chain({kMusicBasics, kIdeas, kWritingBasics, kArtBasics}),
                     .trips = {kLvYouAllID.rbegin(), kLvYouAllID.rend()}, .neglect = Neglect::kBills}},
};

// The traits that set trips replace the whole list, so of "outings+traveller" the second wins.
// Those that give answers append instead, and can be combined freely: ReplyTo uses the first range
// that holds the event, and the ranges here do not overlap. Both ends of a range count, and slots
// start at 1.
const std::map<std::string, void (*)(Plan&), std::less<>> kTraits = {
    {"contests",  [](Plan& plan) { plan.competes = true; }},
    {"outings",   [](Plan& plan) { plan.trips = Chain({kNearbyTrips}); }},
    {"traveller", [](Plan& plan) { plan.trips = Chain({kMonthOfTrips}); }},
    {"world-tour", [](Plan& plan) { plan.trips = Chain({kLvYouAllID}); }},
    {"cola",      [](Plan& plan) { plan.drinks_cola = true; }},
    // ZhaiNan asks his mother for money; sees her through her illness; leaves her untreated.
    {"sponger",   [](Plan& plan) { plan.answers.push_back({10001, 10001, 2}); }},
    {"devoted",   [](Plan& plan) { plan.nurses_mother = true; }},
    {"distant",   [](Plan& plan) { plan.answers.push_back({11001, 11001, 2}); }},
    // ShenLv blocks her father; marries.
    {"defiant",   [](Plan& plan) { plan.answers.push_back({20001, 20014, 3}); }},
    {"courting",  [](Plan& plan) { plan.courts = true; }},
    // BaiJvYi lets his former partner go.
    {"parting",   [](Plan& plan) { plan.answers.push_back({33001, 33002, 2}); }},
};
// clang-format on

}  // namespace

// For "painter+devoted+300000" it copies the painter, sets nurses_mother, then sets enough_income
// to 300000.
Plan FindPlan(std::string_view words) {
  const std::vector<std::string> parts = Split(words, '+');
  const auto named = kPlans.find(parts.front());
  if (named == kPlans.end()) throw Failure("unknown plan \"" + parts.front() + "\"");
  // This must be a copy: the traits write to it, and the table entry has to stay as it is for the
  // next call.
  Plan plan = named->second;
  // With a name alone the span is empty, and the plan is returned as the table has it.
  for (const std::string& word : std::span(parts).subspan(1)) {
    // Traits are looked up before numbers, so a trait named by digits alone would hide that
    // income.
    if (const auto trait = kTraits.find(word); trait != kTraits.end()) {
      trait->second(plan);
    } else if (const auto income = ParseInt(word)) {
      // A later number overwrites an earlier one. Without a number the limit stays infinite, and
      // the bot does not retire.
      plan.enough_income = static_cast<float>(*income);
    } else {
      // A second plan name ends up here too: "painter+writer" fails, since plans cannot be merged.
      throw Failure("unknown trait \"" + word + "\"");
    }
  }
  return plan;
}

}  // namespace oneroom::playtest
