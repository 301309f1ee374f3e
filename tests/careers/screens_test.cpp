/*
 * Drives the career screens the way a player does: filling in the forms that start works,
 * unlocking abilities and reading the texts and trends shown. One parameterised test takes six
 * forms through the same series of refusals, each described by a Form and its Sections. The
 * remaining tests look at one screen rule each and compare the widgets with the state of the
 * careers behind them. Abilities are unlocked by writing to the career before its screen is
 * opened, except where unlocking itself is tested.
 */
#include <set>

#include "careers/career_test.h"
#include "careers/programming/works.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CareerScreenTest = CareerTest;

// One group of toggles in a form, with the rows of its two refusals. The largest number allowed is
// one less than the size of picks, so six picks with a fewest of 5 mean exactly five.
struct Section {
  std::string name;
  std::vector<int> picks;  // all that are allowed, and one more
  int fewest;
  int too_few;
  int too_many;
};

// One case of FormTest: the career as named on the dock, the tab of the form, the refusal expected
// when there is no room, and the sections in the order in which the form checks them.
struct Form {
  std::string career;
  std::string name;
  int full;
  std::vector<Section> sections;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Form.
// The name also becomes the suffix of the test, and must therefore be unique and made of letters,
// digits or underscores.
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

class FormTest : public CareerTest, public testing::WithParamInterface<Form> {};

using namespace game_text;  // the rows of the refusals
// The ids run downwards so that the last pick, the one too many, is the lowest id and sits in cell
// 0, where the test looks for it.
const Section kSubjects{"TiCai", {3006, 3005, 3004, 3003, 3002, 3001}, 5, kTooFewSubjects, kTooManySubjects};
const Section kPaintingThemes{"ZhuTi", {3004, 3003, 3002, 3001}, 3, kTooFewPaintingThemes, kTooManyPaintingThemes};
const Section kMusicStyle{"FengGe", {1002, 1001}, 1, kTooFewMusicStyles, kTooManyMusicStyles};
const Section kTrackThemes{"ZhuTi", {3003, 3002, 3001}, 2, kTooFewMusicThemes, kTooManyMusicThemes};
const Section kAlbumThemes{"ZhuTi", {3005, 3004, 3003, 3002, 3001}, 4, kTooFewMusicThemes, kTooManyMusicThemes};
// The one section here with a real range: one type is enough and two are allowed, so the third is
// refused.
const Section kGameTypes{"LeiXing", {1003, 1002, 1001}, 1, kTooFewGameTypes, kTooManyGameTypes};
const Section kGameElements{"YuanSu", {3004, 3003, 3002, 3001}, 3, kTooFewGameElements, kTooManyGameElements};

// A comic and a game also need a place among the writing works, for the script or the design. With
// all careers full, that is the refusal they give first.
INSTANTIATE_TEST_SUITE_P(Careers, FormTest,
                         testing::Values(Form{"XieZuo", "XiaoShuo", kWorksFull, {kSubjects}},
                                         Form{"HuiHua", "ManHua", kWritingFull, {kSubjects}},
                                         Form{"HuiHua", "HuaJi", kPaintingFull, {kPaintingThemes}},
                                         Form{"YinYue", "GuanTou", kMusicFull, {kMusicStyle, kTrackThemes}},
                                         Form{"YinYue", "ZhuanJi", kMusicFull, {kMusicStyle, kAlbumThemes}},
                                         Form{"BianCheng", "YouXi", kWritingFull, {kGameTypes, kGameElements}}),
                         testing::PrintToStringParamName());

// The refusals come in a fixed order: room, then title, then the sections one by one. Each step
// removes just the obstacle last reported, so the next message shows what is checked after it.
TEST_P(FormTest, RefusesUntilThereIsRoomATitleAndTheRightNumberOfPicks) {
  const Form& form = GetParam();
  const std::vector<int> ids = {1001, 1002, 1003, 3001, 3002, 3003, 3004, 3005, 3006};
  kWriting.unlocked = {ids.begin() + 3, ids.end()};
  // Writing gets the ids from 3001 on, and the other careers get all nine. The projects started
  // next take a place in each of the four careers, so one loop fills them all.
  kPainting.unlocked = kMusic.unlocked = kProgramming.unlocked = ids;
  while (!kProgramming.IsFull()) StartGame("满", {.types = {1001}, .elements = {}});
  // Presses the button that starts the work, closes the message and returns its text. It fits only
  // where a refusal is expected.
  const auto refusal = [&] {
    game().Tap("XinZengButton");
    return Dismiss();
  };
  const std::string open = "tap ChuangZuoToggle\ntap FormTabs/" + form.name + "/ThisToggle";
  Play("tap " + form.career + "Button\n" + open);
  EXPECT_EQ(refusal(), GameText(form.full));

  while (!kProgramming.works.empty()) Cancel(*kProgramming.works[0]);
  EXPECT_EQ(refusal(), GameText(game_text::kNoTitle));
  // A single space is enough to count as a title.
  game().Type("ZiDingYiBiaoTi", " ");
  for (const Section& section : form.sections) {
    EXPECT_FALSE(Enabled(section.name + "/Content/9/ThisToggle")) << "a locked pick";
    // One pick short of the fewest. For five subjects these are 3006 to 3003, and for a section
    // that needs one pick nothing is tapped.
    Pick(section.name, {section.picks.begin(), section.picks.begin() + section.fewest - 1});
    EXPECT_EQ(refusal(), Fill(GameText(section.too_few), {{"[n]", section.fewest}}));
    // The remaining picks first reach the largest number allowed and then go one over. The message
    // comes from the tap itself, without the start button, and the earlier picks stay, so the
    // section is complete when the loop moves on.
    Pick(section.name, {section.picks.begin() + section.fewest - 1, section.picks.end()});
    EXPECT_EQ(Dismiss(), GameText(section.too_many));
    EXPECT_FALSE(game().Find(section.name + "/Content/0/ThisToggle").state().checked) << "the one too many";
  }
  Play("tap XinZengButton\nexpect DangQianWorkText 1/5\n" + open);

  EXPECT_EQ(refusal(), GameText(game_text::kNoTitle)) << "the form starts afresh";
  game().Type("ZiDingYiBiaoTi", "二");
  // A title alone brings back the refusal of the first section, so the picks were cleared along
  // with the title.
  EXPECT_EQ(refusal(), Fill(GameText(form.sections[0].too_few), {{"[n]", form.sections[0].fewest}}));
}

TEST_F(CareerScreenTest, AnArtBookTakesItsThemesInTableOrderAndItsHoursFromItsPages) {
  // Unlocked out of order on purpose: the themes are tapped as 3009, 3001, 3005, and the book must
  // still hold them as 3001, 3005, 3009.
  kPainting.unlocked = {3009, 3001, 3005};
  Play("tap HuiHuaButton\ntap ChuangZuoToggle\ntap FormTabs/HuaJi/ThisToggle\ntype ZiDingYiBiaoTi 集");
  Pick("ZhuTi", kPainting.unlocked);
  Play("tap YeShu/60\nexpect JieGuoXianShiText 10%\ntap XinZengButton");
  const HuiHuaWorkData& book = *kPainting.works.at(0);
  EXPECT_THAT(book.HuiHuaZhuTiList, ElementsAre(3001, 3005, 3009));
  // Sixty pages take 120 hours, two a page, and the 10% on the form is stored as 0.1.
  EXPECT_EQ(std::tuple(book.ZhangJieNum(), book.Time, book.XiaoLiangJiaCheng), std::tuple(60, 120, 0.1f));
  Play("tap ChuangZuoToggle\nexpect JieGuoXianShiText 80");
}

TEST_F(CareerScreenTest, AMusicFormStatesItsHoursAndTermsAboveTheButton) {
  const std::string hours = GameUi(game_ui::kWorkload) + " ";
  // The track form puts its note in a text of its own, while the album form has the note under the
  // hours and leaves the second text empty.
  const struct {
    std::string form, terms, note;
  } cases[] = {
      {"GuanTou", Fill(GameUi(game_ui::kTrackPrice), {{"[m]", 600}}) + "    " + hours + "20" + GameUi(game_ui::kHours),
       GameUi(game_ui::kTrackNote)},
      {"ZhuanJi",
       hours + "100" + GameUi(game_ui::kHours) + "\n" + Fill(GameUi(game_ui::kAlbumNote), {{"[m1]", 15}, {"[m2]", 30}}),
       ""},
  };
  Play("tap YinYueButton\ntap ChuangZuoToggle");
  for (const auto& [form, terms, note] : cases) {
    game().Tap("FormTabs/" + form + "/ThisToggle");
    // The two forms use the same widget names, so the path starts with the form to reach the right
    // one.
    EXPECT_EQ(game().TextOf(form + "/JieGuoXianShiText"), terms);
    EXPECT_EQ(game().TextOf(form + "/XinZengShuoMingText"), note);
  }
}

TEST_F(CareerScreenTest, ATitleThatLooksLikeMarkupIsShownAsTyped) {
  // Besides the colour tag, the title holds [n] and *, which the game's own texts use as
  // placeholders. Filling in a message must not replace them inside the title.
  const std::string title = "<color=#FF0000>[n]*</color>";
  kProgramming.unlocked = {1001, 3001, 3002, 3003};
  Play("tap BianChengButton\ntap ChuangZuoToggle\ntype ZiDingYiBiaoTi " + title);
  Pick("LeiXing", {1001});
  Pick("YuanSu", {3001, 3002, 3003});
  Play("tap XinZengButton\nright-click");
  ASSERT_EQ(kWriting.works.at(0)->Name, title);
  // Four hours are one action, so the design is finished at once and its message carries the
  // title. Saving and continuing then shows that the title survives that too.
  kWriting.works[0]->Time = 4;
  Work("XieZuo");
  Play("wait 1\nsave\ncontinue JiQiRen\ntap XieZuoButton");
  EXPECT_EQ(game().TextOf("BiaoTiText"), title);
  EXPECT_THAT(game().TextOf("XiaoXiList"), HasSubstr(Fill(GameText(game_text::kDesignDone), {{"[n]", title}})));
}

TEST_F(CareerScreenTest, CreativityIsOnePoolAndStylesTieUpTheCareersOwnPoints) {
  // Small tables make the sums exact. Writing ties up 600 of the 1000 creativity, so 401 more for
  // music is one too many and 400 just fits.
  GameConfig::XieZuoNengLiConfig.Parse("XieZuoNengLi", "id,js_chuangyi\r\n3001,600\r\n");
  GameConfig::YinYueNengLiConfig.Parse("YinYueNengLi",
                                       "id,js_yinyue,js_chuangyi\r\n1001,1000,0\r\n3001,0,401\r\n3002,0,400\r\n");
  Play("tap XieZuoButton\ntap NengLiJieSuoButton\ntap 3001/JieSuoButton\ntap QueRenButton\nright-click\nright-click");
  Play("tap YinYueButton\ntap NengLiJieSuoButton\nexpect PointsContent 600/1000\ntap 3001/JieSuoButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kTooFewPoints));
  // Dismissing the question must leave the ability locked.
  Play("tap 3002/JieSuoButton\ntap DismissButton");
  EXPECT_TRUE(kMusic.unlocked.empty());

  // Ability 1001 takes all 1000 music points and still fits after 3002, because creativity and
  // music are counted apart.
  Play("tap 3002/JieSuoButton\ntap QueRenButton\ntap 1001/JieSuoButton\ntap QueRenButton");
  EXPECT_THAT(kMusic.unlocked, ElementsAre(3002, 1001));
  EXPECT_FALSE(Enabled("3002/JieSuoButton"));
  // Points are tied up and not spent, so the total stays at 1000.
  EXPECT_EQ(player.ZongChuangYi(), 1000);
}

TEST_F(CareerScreenTest, ALockedCellStatesItsCostUnlessItsSectionDoes) {
  const struct {
    std::string career;
    int id;
    std::string line;
  } cases[] = {
      {"BianCheng", 1001,
       Spaced(game_ui::kNeeds, GameUi(game_ui::kProgrammingAttribute) +
                                   std::to_string(kProgramming.abilities.Int(1001, "js_biancheng")))},
      {"BianCheng", 3001, ""},
      {"YinYue", 3001, GameUi(game_ui::kAbilityLocked)},
  };
  for (const auto& [career, id, line] : cases) {
    Play("tap " + career + "Button\ntap NengLiJieSuoButton");
    // The cell is addressed by the id of the ability, and its text may be a cost, a plain note
    // that it is locked, or nothing.
    EXPECT_EQ(game().TextOf(std::to_string(id) + "/MiaoShuText"), line) << career << " " << id;
    Play("right-click\nright-click");
  }
}

TEST_F(CareerScreenTest, ATechniqueCannotBeUnlockedByHand) {
  // The tap must not even raise the question that unlocking an ability normally asks.
  Play("tap HuiHuaButton\ntap NengLiJieSuoButton\ntap 2001/JieSuoButton\nabsent TiShiText");
  EXPECT_TRUE(kPainting.unlocked.empty());
}

TEST_F(CareerScreenTest, EachMonthBringsFourDifferentTrendsToEveryCareer) {
  Play("tap YinYueButton\nabsent LiuXing/Content/0");
  // The last day of the month, so the next day begins a new one. The fixture cleared the trends,
  // which is why none is shown before.
  apartment.dayNum = kDaysPerMonth;
  game().AddMinutes(kMinutesPerDay);
  for (const auto* trends : {&kWriting.trends, &kPainting.trends, &kMusic.trends, &kProgramming.trends}) {
    EXPECT_EQ(std::set(trends->begin(), trends->end()).size(), 4U);
  }
  // The music screen has been open since the start, so its list has to follow the change without
  // being opened again.
  for (const int id : kMusic.trends) game().Expect("LiuXing", kMusic.AbilityName(id));
}

}  // namespace
}  // namespace oneroom
