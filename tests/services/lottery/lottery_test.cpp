/*
 * Checks the lottery from both ends: the draw with its prizes and report, and the screen where
 * tickets are bought. Winnings hands over tickets, rigs the generator, runs the draw and returns
 * the money gained, so the prize tests need no screen. Tickets are plain strings in the player's
 * list, and the draw empties that list. Feed, clips and statistics pile up within a test, which
 * makes the order of the draws matter.
 */
#include "services/lottery/lottery.h"

#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/world_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "services/service_test.h"

namespace oneroom {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Lottery : public ServiceTest {
 protected:
  // Seeds the generator so that the next draw gives these digits.
  static void RigDraw(const std::vector<int>& digits) {
    // Tries seeds from 0 upwards until a fresh generator yields the digits in order; all_of stops
    // at the first mismatch, so a wrong seed costs little. The search must ask for numbers exactly
    // as the draw does, or the seed found would give other digits. A digit the generator cannot
    // give would keep it looping for good.
    for (std::uint64_t seed = 0;; ++seed) {
      Random random(seed);
      if (std::ranges::all_of(digits, [&](int digit) { return random.Int(0, 10) == digit; })) return SeedRandom(seed);
    }
  }

  float Winnings(std::vector<std::string> held) {
    const float before = apartment.Money();
    tickets = std::move(held);
    // Zeros differ from the rigged number, so a ticket of 00000 that wins nothing shows that the
    // new draw decides and not the number held before.
    GameData::World.BenQiKaiJiangNumList = {0, 0, 0, 0, 0};
    // Has to come right before the draw, because a random number taken in between would shift the
    // digits.
    RigDraw({1, 1, 2, 3, 4});
    lottery::KaiJiang();
    EXPECT_TRUE(tickets.empty());
    return apartment.Money() - before;
  }

  std::vector<std::string>& tickets = player.YiGouCaiPiaoList;
};

TEST_F(Lottery, ATicketWinsByTheDigitsThatPairInAnyOrder) {
  // The draw is 11234 and each drawn digit pairs once. 43211 pairs all five, 12344 four because
  // its second 4 finds no partner, 99234 three, and 11111 two, which is too few. Of 9923411 the
  // first five characters count, giving three pairs. 1123 and a1234 would have four pairs, but a
  // short ticket or one with a letter wins nothing.
  const std::pair<std::string, float> cases[] = {{"43211", 50000}, {"11239", 1500}, {"12344", 1500},
                                                 {"99234", 150},   {"11111", 0},    {"00000", 0},
                                                 {"9923411", 150}, {"1123", 0},     {"a1234", 0}};
  for (const auto& [ticket, prize] : cases) EXPECT_EQ(Winnings({ticket}), prize) << ticket;
  // The sum over all nine draws: 50000 + 2 * 1500 + 2 * 150.
  EXPECT_EQ(GameData::TongJi.ZongShouRu, 53300);
  EXPECT_EQ(GameData::TongJi.Zhong1DengJiangCiShu, 1);
}

TEST_F(Lottery, TheDrawIsReportedToThoseWithTicketsAndOnlyAFirstPrizeIsCheered) {
  const std::string head = Fill(GameText(game_text::kDrawnNumber), {{"[n]", "11234"}});
  const auto prizes = [](int first, int second, int third, int total) {
    return Fill(GameText(game_text::kLotteryPrizes),
                {{"[n0]", first}, {"[n1]", second}, {"[n2]", third}, {"[m]", total}});
  };
  // The draw without tickets comes first, since a later report would stay in the feed and spoil
  // the check for its absence. The cheer is likewise checked before the first prize is won.
  Winnings({});
  EXPECT_THAT(Feed(), testing::Not(HasSubstr(head)));
  Winnings({"55555"});
  EXPECT_THAT(Feed(), EndsWith(head + GameText(game_text::kNoPrize)));
  // Four, three and three pairs: 1500 + 150 + 150 = 1800.
  Winnings({"11239", "99234", "23400"});
  EXPECT_THAT(Feed(), EndsWith(head + prizes(0, 1, 2, 1800)));
  EXPECT_THAT(host.clips, testing::Not(testing::Contains("Cheers")));
  Winnings({"43211"});
  EXPECT_THAT(Feed(), EndsWith(head + GameText(game_text::kLotteryFirstPrize) + prizes(1, 0, 0, 50000)));
  EXPECT_THAT(host.clips, testing::Contains("Cheers"));
}

TEST_F(Lottery, TheDrawIsOnSundayEveningInTheModesThatHaveOne) {
  for (const GameModes mode : {GameModes::Test, GameModes::LongTime}) {
    Begin(mode);
    tickets = {"12345"};
    apartment.dayNum = 7;
    // The first minute leads to 18:29, when nothing may happen yet, and the second to 18:30.
    apartment.minuteNum = 18 * 60 + 28;
    game().AddMinutes(1);
    EXPECT_FALSE(tickets.empty());
    game().AddMinutes(1);
    EXPECT_EQ(tickets.empty(), mode == GameModes::Test);
  }
}

TEST_F(Lottery, AnOwnPickMustBeFiveDigits) {
  Open("CaiPiaoJieMian");
  EXPECT_EQ(game().TextOf("ShangQiNumText"), lottery::GetDangQianKaiJiangNum());
  game().Tap("ZiXuanButton");
  for (const char* pick : {"1234", "a2345"}) {
    game().Type("ShuRuIF", pick);
    ExpectRefusal("GouMaiButton", Fill(GameText(game_text::kNotATicketNumber), {{"[n]", 5}}));
  }
  // The leading zero has to survive, so the pick is kept as text. One ticket costs 50, and the
  // field still holds the pick when the panel is opened again.
  Play("type ShuRuIF 02345\ntap GouMaiButton\nabsent ZiXuanJieMian\nexpect NumText 02345\nexpect XianZhiNumText 1/20");
  EXPECT_THAT(tickets, ElementsAre("02345"));
  EXPECT_EQ(game().TextOf("CaiPiaoJieMian/XianJinText"), "99950.00");
  Play("tap ZiXuanButton\nexpect ShuRuIF 02345\nright-click\nabsent ZiXuanJieMian\nright-click\nabsent CaiPiaoJieMian");
}

TEST_F(Lottery, RandomPicksAreLimitedByTheCashAndToTwenty) {
  // A cent short of three tickets at 50, so 3 is refused and ZuiDaButton settles on 2. The 49.99
  // left then keeps the panel from opening at all.
  apartment.money = 149.99f;
  Open("CaiPiaoJieMian");
  game().Tap("JiXuanButton");
  for (const auto& [count, notice] : {std::pair{"", game_text::kNotATicketCount},
                                      {"0", game_text::kNotATicketCount},
                                      {"x1", game_text::kNotATicketCount},
                                      {"3", game_text::kTooManyTickets}}) {
    game().Type("ShuRuIF", count);
    ExpectRefusal("GouMaiButton", GameText(notice));
  }
  Play("tap ZuiDaButton\ntap GouMaiButton\nexpect XianZhiNumText 2/20");
  ExpectRefusal("JiXuanButton", GameText(game_text::kNoCashForTicket));

  // Enough cash for 120 tickets, so now the limit of 20 decides: 18 more are bought for 900,
  // leaving 5100.
  apartment.money = 6000;
  game().Tap("JiXuanButton");
  EXPECT_EQ(game().Find("ShuRuIF").text(), "");
  Play("tap ZuiDaButton\ntap GouMaiButton\nexpect XianZhiNumText 20/20");
  EXPECT_EQ(apartment.Money(), 5100);
  EXPECT_THAT(tickets, testing::Each(testing::MatchesRegex("[0-9]{5}")));
  ExpectRefusal("ZiXuanButton", GameText(game_text::kTicketsAtLimit));
}

}  // namespace
}  // namespace oneroom
