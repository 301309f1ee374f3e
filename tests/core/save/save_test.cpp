/*
 * Tests that a run written by GameData::SaveAll and read back by GameData::LoadAll is the same
 * run, and that a file or a run that breaks a rule is turned down. LiveALittle fills the global
 * records, Saved writes them and returns the file's text, and Put replaces that text. Continue
 * prepares another character before it loads, so what matches afterwards came from the file.
 */
#include <functional>
#include <set>

#include "core/fresh_records_test.h"
#include "core/save/invariants.h"
#include "core/save/saved_run.h"
#include "platform/store/file.h"
#include "platform/store/store.h"
#include "platform/store/value.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using testing::HasSubstr;
using testing::Key;

// The type parameter is not used to deduce Work, which comes from the list alone.
template <class Work>
Work& AddWork(SharedList<Work>& list, decltype(Work::WorkType) type, int wei_yi_index = 0) {
  Work& work = AddTo(list);
  work.WorkType = type;
  work.WeiYiIndex = wei_yi_index;
  return work;
}

class SavedRuns : public FreshRecords {
 protected:
  // A run with a record of every kind in it.
  void LiveALittle() {
    Prepare(GameModes::PuTong, RenWuType::ShenLv);
    GameData::ChangJing.dayNum = 40;
    GameData::ChangJing.money = 1234.56f;
    AddTo(apartment.BingXiangYinLiaoList).ID = 20001;
    GameData::ShiJian.LianXiRenDic.at(2002).ZengJiaXiaoXiData(XinXiType::DuiFang, "吃了吗？\n");
    GameData::TongJi.LvYouQuGuoCiShuDic[2101] = 2;
    // A third of 100 has no exact decimal form, so comparing it with == after loading shows that
    // enough digits are written.
    player.SetXinQing(100.0f / 3);
    player.PlayerBuffList.push_back(PlayerData::GetBuffConfig(BuffType::Kun));

    // The four works of one game share this number. Here it is 1 and the comic below takes 2, so
    // the next number after loading has to be 3.
    const int game = world.WeiYiIndex();
    AddWork(player.BianChengWorkList, BianChengWorkType::YouXiChengXu, game).Name = "<color=#0000>\"猫\"";
    AddWork(player.XieZuoWorkList, XieZuoWorkType::YouXiSheJi, game);
    AddWork(player.HuiHuaWorkList, HuiHuaWorkType::YouXiMeiShu, game);
    AddWork(player.YinYueWorkList, YinYueWorkType::YouXiPeiYue, game);

    // The comic and its script find each other by the same number, stored in a different field on
    // each side.
    HuiHuaWorkData& comic = AddWork(player.HuiHuaWorkList, HuiHuaWorkType::ManHuaLianZai);
    comic.LiShiID = player.DangQianHuiHuaLiShiID();
    comic.DuiYingXieZuoWorkDataWeiYiIndex = world.WeiYiIndex();
    AddWork(player.XieZuoWorkList, XieZuoWorkType::ManHuaJiaoBen).DuiYingHuiHuaWorkDataWeiYiIndex =
        comic.DuiYingXieZuoWorkDataWeiYiIndex;
    // The history gets its own copy with the same LiShiID, so the chapter number set below changes
    // the current work alone. 6,000,000,000 does not fit into 32 bits.
    player.HuiHuaChuangZuoLiShiList.emplace_back(std::make_shared<HuiHuaWorkData>(comic))->YueDuLiang = 6'000'000'000;
    comic.SetZhangJieNum(2);
  }

  static bool Continue() {
    Prepare(GameModes::PuTong, RenWuType::ZhaiNan);
    return GameData::LoadAll();
  }
  // The words returned after a failure match no saved text, so a comparison cannot pass on an
  // older file left on disk.
  static std::string Saved() { return GameData::SaveAll() ? File() : "the save failed"; }
  static std::string File() { return store::ReadFile(GameData::SavePath(GameModes::PuTong)).value_or(""); }
  static void Put(const std::string& text) { PutFile(GameData::SavePath(GameModes::PuTong), text); }
};

TEST_F(SavedRuns, ContinuingGivesTheSameRun) {
  LiveALittle();
  ASSERT_EQ(FirstBrokenInvariant(), "");
  const std::string first = Saved();

  ASSERT_TRUE(Continue());
  EXPECT_EQ(player.XinQing(), 100.0f / 3);
  EXPECT_EQ(GameData::ChangJing.Money(), 1234.56f);
  EXPECT_EQ(world.WeiYiIndex(), 3);
  // Asking for WeiYiIndex above used up a number, so the run is loaded again before its text is
  // compared with the first save.
  ASSERT_TRUE(Continue());
  EXPECT_EQ(Saved(), first);
}

// The keys of the records lie side by side in one JSON object, so a name used by two records would
// be ambiguous on loading.
TEST_F(SavedRuns, TheSixRecordsShareNoKey) {
  const store::Value file = store::ParseJson(Saved());
  std::set<std::string> keys;
  for (const auto& [key, value] : std::get<store::Value::Object>(file.data))
    EXPECT_TRUE(keys.insert(key).second) << key;
}

// Continue loads PuTong, which has no file here. It must fail and not pick up the run of the other
// mode.
TEST_F(SavedRuns, EachModeHasItsOwnFile) {
  Prepare(GameModes::FuJia, RenWuType::WuCai);
  ASSERT_TRUE(GameData::SaveAll());
  EXPECT_TRUE(std::filesystem::exists(data_folder / "Save" / "mode2.sav"));
  EXPECT_TRUE(GameData::HasSave(GameModes::FuJia));
  EXPECT_FALSE(GameData::HasSave(GameModes::PuTong));
  EXPECT_FALSE(Continue());
}

// HasSave and LoadAll judge differently: this short file is not offered, yet it loads. Absent keys
// stay as Prepare left them, such as minute 540. The character does change, from the prepared
// ZhaiNan to type 2, so the contacts have to be those of type 2.
TEST_F(SavedRuns, MissingKeysKeepWhatWasPreparedAndContactsFollowTheCharacter) {
  Put(R"({"ThisPlayerRenWuType":2,"dayNum":30})");
  EXPECT_FALSE(GameData::HasSave(GameModes::PuTong));
  ASSERT_TRUE(Continue());
  EXPECT_EQ(GameData::ChangJing.DayNum(), 30);
  EXPECT_EQ(GameData::ChangJing.MinuteNum(), 540);
  EXPECT_EQ(GameData::ShiJian.YaLiZhi(), 10);
  EXPECT_GE(GameData::ShiJian.FaBingDayList.back(), ShiJianData::FaBingDayMin);
  EXPECT_THAT(GameData::ShiJian.LianXiRenDic, testing::ElementsAre(Key(3001), Key(3002), Key(9999)));
}

// Each fault stands beside a good xinQing of 5. That the mood stays at 100 shows that nothing is
// applied from a file with one bad value. Several faults lie just past a limit: a day has minutes
// 0 to 1439, so 1440 is refused.
TEST_F(SavedRuns, ARefusedSaveLoadsNothingAndIsKept) {
  for (const std::string fault : {
           R"("dayNum":0)",
           R"("dayNum":"2")",
           R"("minuteNum":1440)",
           R"("minuteNum":-1)",
           R"("money":1e30)",
           R"("ThisPlayerRenWuType":6)",
           R"("ChuBanCangKuLevel":6)",
           R"("isNanLaHei":[true])",
           R"("FaBingDayList":[])",
           R"("BenQiKaiJiangNumList":[1,2])",
           R"("YinYueNengLiList":[2001])",
           R"("ChaHuaBiSaiBenYueZhuTi":1001)",
           R"("LvYouQuGuoCiShuDic":{"5":1})",
           R"("LvYouQuGuoCiShuDic":{"1001":-1})",
           R"("PlayerBuffList":[{"ID":1}])",
           R"("BingXiangZhuShiList":[{"ID":1}])",
           R"("BingXiangZhuShiList":[{"ID":10001,"EatMinute":100000000}])",
           R"("HuiHuaJieGaoList":[{"JieGaoID":1}])",
           R"("KeChengXueXiDic":{})",
           R"("LianXiRenDic":{"9999":{"ID":9999}})",
           R"("Nan1ShiJianDaiFaSheng":[22001])",
       }) {
    const std::string text = R"({"xinQing":5,)" + fault + "}";
    Put(text);
    EXPECT_FALSE(Continue()) << fault;
    EXPECT_EQ(player.XinQing(), 100) << fault;
    EXPECT_EQ(File(), text);
  }
}

TEST_F(SavedRuns, ALinkedWorkWithoutItsOnePartnerIsRefused) {
  // The order in which LiveALittle adds the works decides what a case hits. In the lists for
  // writing and drawing, the front element belongs to the game and the back element to the comic.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { player.BianChengWorkList.clear(); }, "game without"},
      {[&] { player.YinYueWorkList.clear(); }, "game without"},
      {[&] { player.XieZuoWorkList.pop_back(); }, "comic without"},
      {[&] { player.HuiHuaWorkList.pop_back(); }, "script without"},
      {[&] { player.HuiHuaChuangZuoLiShiList.clear(); }, "serial without"},
      // A copy would be left behind when the game or the comic is cancelled.
      {[&] { player.HuiHuaWorkList.push_back(player.HuiHuaWorkList.front()); }, "game with a work twice"},
      {[&] { player.XieZuoWorkList.push_back(player.XieZuoWorkList.back()); }, "comic with two scripts"},
      {[&] { player.HuiHuaWorkList.push_back(player.HuiHuaWorkList.back()); }, "script with two comics"},
  };
  for (const auto& [remove_partner, message] : cases) {
    LiveALittle();
    remove_partner();
    EXPECT_THAT(FirstBrokenInvariant(), HasSubstr(message));
    // Written through store::Save because GameData::SaveAll refuses a broken run. This way the
    // loading side has to find the fault by itself.
    ASSERT_TRUE(store::Save(GameData::SavePath(GameModes::PuTong), SavedRun::FromGameData()));
    EXPECT_FALSE(Continue()) << message;
  }
}

// The run is checked before the file is touched, so a refused save leaves the last good one byte
// for byte.
TEST_F(SavedRuns, ARunThatCouldNotBeContinuedDoesNotReplaceTheLastSave) {
  LiveALittle();
  const std::string last_save = Saved();
  player.BianChengWorkList.clear();
  EXPECT_FALSE(GameData::SaveAll());
  EXPECT_EQ(File(), last_save);
}

// The figure is cut to the limit on saving. If it were written as it is, the loader would refuse
// the whole run because of one number.
TEST_F(SavedRuns, AFigureThatOutgrewItsFieldIsSavedAsTheLargestThatLoads) {
  LiveALittle();
  player.BianChengWorkList.front()->ZhenShiXiaoLiang = 2'000'000'000;
  ASSERT_TRUE(GameData::SaveAll());
  ASSERT_TRUE(Continue());
  EXPECT_EQ(player.BianChengWorkList.front()->ZhenShiXiaoLiang, store::kLargestInt);
}

// With one key misspelt the file is not offered, so the player may start anew. The next save has
// to move the old text to mode1.sav.damaged before it takes the name.
TEST_F(SavedRuns, AFileThatWasNotOfferedOutlivesTheNextRun) {
  const std::string misspelt = Fill(Saved(), {{"ThisPlayerEndType", "ThisPlayerEndTyqe"}});
  Put(misspelt);
  EXPECT_FALSE(GameData::HasSave(GameModes::PuTong));
  ASSERT_TRUE(GameData::SaveAll());
  EXPECT_EQ(store::ReadFile(data_folder / "Save" / "mode1.sav.damaged"), misspelt);
}

TEST_F(SavedRuns, ADamagedSaveIsOfferedAndOutlivesTheNextRun) {
  // The first 500 bytes are unfinished JSON. HasSave still says yes to it and LoadAll says no, and
  // the next save must set the bytes aside unchanged.
  const std::string cut_off = Saved().substr(0, 500);
  Put(cut_off);
  EXPECT_TRUE(GameData::HasSave(GameModes::PuTong));
  EXPECT_FALSE(Continue());
  ASSERT_TRUE(GameData::SaveAll());
  EXPECT_EQ(store::ReadFile(data_folder / "Save" / "mode1.sav.damaged"), cut_off);
}

// A sound file is simply overwritten, even if it belongs to another character. Only one that
// cannot be used is set aside.
TEST_F(SavedRuns, AnotherCharactersSaveIsNotTakenForDamaged) {
  LiveALittle();
  ASSERT_TRUE(GameData::SaveAll());
  Prepare(GameModes::PuTong, RenWuType::BaiJvYi);
  ASSERT_TRUE(GameData::SaveAll());
  EXPECT_FALSE(std::filesystem::exists(data_folder / "Save" / "mode1.sav.damaged"));
}

}  // namespace
}  // namespace oneroom
