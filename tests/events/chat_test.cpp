/*
 * Tests the message threads between the player and the contacts. ShiJianFaSheng delivers the line
 * of an event to its contact, and Answer picks one of the replies, which can change affection and
 * cash and bring a further event about a second later. Hence the waits of 1.1 seconds before a
 * result is read. The character chosen in Begin decides which contacts exist.
 */
#include "core/records/apartment_data.h"
#include "core/tables/text_rows/game_text.h"
#include "events/chat_screen.h"
#include "events/replies.h"
#include "events/story_test.h"
#include "events/suitors.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Chat = StoryTest;

TEST_F(Chat, NoLineOrReplyKeepsAPlaceholder) {
  for (const RenWuType character : {RenWuType::ZhaiNan, RenWuType::ShenLv, RenWuType::BaiJvYi}) {
    Restart();
    Begin(character);
    for (const auto& [id, event] : story.AllShiJianDic) {
      // The table holds the events of all characters, while the contact list has just those of the
      // present one.
      if (!story.LianXiRenDic.contains(event.JueSeID)) continue;
      story.ShiJianFaSheng(id);
      EXPECT_THAT(Contact(event.JueSeID).LianXiRenXiaoXiList.back().s, Not(HasSubstr("["))) << id;
      for (const XinXiXuanXiangData& reply : event.replies) {
        // A reply id of 0 marks an empty slot, which has no text to look up.
        EXPECT_THAT(reply.HuiFuID > 0 ? ReplyText(reply) : "", Not(HasSubstr("["))) << reply.HuiFuID;
      }
    }
    game().Wait(0.1);  // a missing text or portrait fails here
  }
}

TEST_F(Chat, AnUnknownEventIsReportedAndChangesNothing) {
  Begin(RenWuType::ZhaiNan);
  story.ShiJianFaSheng(10009);
  EXPECT_THAT(Feed(), HasSubstr("10009"));
  EXPECT_FALSE(game().InSight("ShiJianButtonNew"));
}

// 32004 asks nothing, so 32001 may follow it free of charge. 32001 is then left open when 32003
// arrives, and affection ends at -9. The reply to 32003 brings 32004 later, which costs nothing
// more because the question was answered.
TEST_F(Chat, OnlyAnUnansweredQuestionCostsAffection) {
  Begin(RenWuType::BaiJvYi);
  story.ShiJianFaSheng(32004);  // asks nothing
  story.ShiJianFaSheng(32001);
  EXPECT_EQ(Contact(contact::kExPartner).HaoGan, 0);
  Answer(32003, 3200301);
  EXPECT_EQ(Contact(contact::kExPartner).HaoGan, -9);
  game().Wait(1.1);
  EXPECT_EQ(Contact(contact::kExPartner).LastShiJianID, 32004);
  EXPECT_EQ(Contact(contact::kExPartner).HaoGan, -9);
}

// Event 21001 belongs to contact 2001 and 20001 to contact 2002. A new line lifts its contact to
// the top of the list. The badge on the main button goes out when no contact is left unread.
TEST_F(Chat, UnreadContactsRiseAndTheBadgeLastsUntilAllAreRead) {
  Begin(RenWuType::ShenLv);
  story.ShiJianFaSheng(21001);
  OpenChat(contact::kCousin);
  EXPECT_THAT(RowsOf("LianXiRenContent"), ElementsAre("2001", "2002"));
  story.ShiJianFaSheng(21001);
  EXPECT_FALSE(game().InSight("ShiJianButtonNew")) << "the open thread is read as it arrives";

  story.ShiJianFaSheng(20001);
  EXPECT_THAT(RowsOf("LianXiRenContent"), ElementsAre("2002", "2001"));
  EXPECT_TRUE(game().InSight("2002/LianXiRenNew"));
  EXPECT_TRUE(game().InSight("ShiJianButtonNew"));
  OpenChat(contact::kFather);
  EXPECT_FALSE(game().InSight("LianXiRenNew"));
  EXPECT_FALSE(game().InSight("ShiJianButtonNew"));
}

TEST_F(Chat, LinesOfOneFrameLeaveOneSetOfRepliesAndThirtyAreShown) {
  Begin(RenWuType::ZhaiNan);
  OpenChat(contact::kMother);
  // All 41 lines arrive before a frame is drawn. Afterwards just the replies to the last one may
  // stand, 31 lines stay on record and 30 of them are on screen.
  for (int i = 0; i < 40; ++i) story.ShiJianFaSheng(10001);
  story.ShiJianFaSheng(10003);
  game().Wait(0.5);
  EXPECT_THAT(RowsOf("Replies"), ElementsAre("1000301", "1000302"));
  EXPECT_EQ(RowsOf("Lines").size(), 30);
  EXPECT_EQ(Mother().LianXiRenXiaoXiList.size(), 31);

  // The slots are read in order up to the first 0, so only the first reply is left.
  story.AllShiJianDic.at(10001).replies[1].HuiFuID = 0;
  story.ShiJianFaSheng(10001);
  EXPECT_THAT(RowsOf("Replies"), ElementsAre("1000101")) << "an empty slot ends the replies";
}

TEST_F(Chat, APhotosNameCannotLeadOutOfItsFolder) {
  Begin(RenWuType::BaiJvYi);
  TimetableAt(14, 20, 30);
  // For a photo, the text of the line is the name of its picture, and a save can hold any text
  // there. A name with a path in it must show no picture, not one from another folder.
  Contact(contact::kExPartner).LianXiRenXiaoXiList.at(0).s = "../Food/10001";
  ASSERT_TRUE(GameData::SaveAll());
  Restart();
  game().ContinueRun(GameModes::PuTong);
  OpenChat(contact::kExPartner);
  EXPECT_EQ(game().Find("Lines/0/Image").state().sprite, "");
}

TEST_F(Chat, APhotoSavedInItsOwnFrameComesBackBeforeItsCaption) {
  Begin(RenWuType::BaiJvYi);
  TimetableAt(14, 20, 30);
  ASSERT_TRUE(GameData::SaveAll());
  Restart();
  game().ContinueRun(GameModes::PuTong);
  EXPECT_TRUE(game().InSight("ShiJianButtonNew"));
  OpenChat(contact::kExPartner);
  EXPECT_EQ(game().Find("Lines/0/Image").state().sprite, "ZhaoPian/xa");
  EXPECT_EQ(game().Find("Lines/1").state().tone, "theirs");
  EXPECT_EQ(RowsOf("Replies").size(), 3);
}

TEST_F(Chat, AReplyMustBePaidFor) {
  Begin(RenWuType::ZhaiNan);
  // A small table fixes the price of the second reply at 600 and its gain at 5. With 599 it is
  // refused and nothing changes; with exactly 600 it goes through and affection rises from 40 to
  // 45.
  GameConfig::ShiJianYingXiangYinZiConfig.Parse("effects",
                                                "id,HaoGanBH,XianJinBH\r\n1000201,0,0\r\n1000202,5,-600\r\n");
  apartment.money = 599;
  Answer(10002, 1000202);
  EXPECT_EQ(Dismiss(), GameText(game_text::kNotEnoughCash));
  EXPECT_EQ(Mother().HaoGan, 40);

  apartment.money = 600;
  // The refused reply is still on offer, so it can be tapped again without a new event.
  game().Tap("1000202/Reply");
  EXPECT_EQ(apartment.Money(), 0);
  EXPECT_EQ(Mother().HaoGan, 45);
  EXPECT_THAT(game().TextOf("Lines/1"), HasSubstr("600"));
  EXPECT_THAT(Feed(), HasSubstr(Fill(GameText(game_text::kCashSpent), {{"*", 600}})));
  // Closing and opening the chat must not bring back replies to a question already answered.
  Play("right-click\ntap XinXiButton");
  EXPECT_THAT(RowsOf("Replies"), IsEmpty());
}

// The price follows the unit price of 2000. The second reply costs three units, 11999 - 6000 =
// 5999, while the first costs more than 11999 and is refused.
TEST_F(Chat, MedicineIsSoldAtTheDiagnosedPrice) {
  Begin(RenWuType::ZhaiNan);
  Answer(11001, 1100101);
  game().Wait(1.1);
  story.DanWeiYongYaoFei = 2000;
  apartment.money = 11999;
  Answer(11004, 1100401);
  EXPECT_EQ(Dismiss(), GameText(game_text::kNotEnoughCash));
  game().Tap("1100402/Reply");
  EXPECT_EQ(apartment.Money(), 5999);
  game().Expect("ShouShuChengGongLvText", " 4.0%");
}

// Blocking adds no line of the player's own, so the last line is still the suitor's. The record of
// 2003 remains and can be read, but its row and the button for a date are gone, and the selection
// moves to 9999.
TEST_F(Chat, BlockingLeavesNoLineNoRowAndNoDate) {
  Begin(RenWuType::ShenLv);
  BefriendSuitor(kLibrarian);
  ShiJianController::GetInstance().ZhuangRuLianXiRen();
  Answer(22019, 22000);
  EXPECT_EQ(Contact(2003).LianXiRenXiaoXiList.back().XinXiTypeInThis, XinXiType::DuiFang);
  EXPECT_THAT(RowsOf("LianXiRenContent"), ElementsAre("2001", "2002"));
  EXPECT_TRUE(game().Find("9999/Select").state().checked);
  Play("right-click\ntap ChuMen\nabsent Nan1YueHuiButton");
}

TEST_F(Chat, ASuitorAnswersAtOnceByDayAndNextMorningAtNight) {
  Begin(RenWuType::ShenLv);
  BefriendSuitor(kLibrarian);
  ShiJianController::GetInstance().ZhuangRuLianXiRen();
  // Night lasts from 23:00 until just before 9:00, and both edges are tested. At night the
  // follow-up is held back until the next day. The cases share one run, so the 0 also shows that
  // answering clears the 22002 left by the case before.
  const struct {
    int hour, minute;
    bool waits;
  } cases[] = {{22, 59, false}, {23, 0, true}, {8, 59, true}, {9, 0, false}};
  for (const auto& [hour, minute, waits] : cases) {
    SetClock(2, hour, minute);
    Answer(22001, 2200101);
    game().Wait(1.1);
    EXPECT_EQ(Contact(2003).LastShiJianID, waits ? 0 : 22002) << hour;
    TimetableAt(3, 11, 30);
    EXPECT_EQ(Contact(2003).LastShiJianID, 22002) << hour;
  }
}

}  // namespace
}  // namespace oneroom
