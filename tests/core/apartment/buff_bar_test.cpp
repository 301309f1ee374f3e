/*
 * Checks that the bar of buffs, the portrait and the tooltip follow the player's list of buffs.
 * The tests change the records directly, let frames or a script line refresh the interface, then
 * read it by element name; a cell is named after its buff's id.
 */
#include "core/apartment/buff_bar.h"

#include "core/records/player_data.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

using enum BuffType;

class BuffBarTest : public LifeTest {
 protected:
  void ExpectCells(std::initializer_list<BuffType> types) {
    game().Wait(0.1);
    std::vector<std::string> wanted;
    for (const BuffType type : types) wanted.push_back(std::to_string(BuffId(type)));
    EXPECT_EQ(RowsOf("BuffContent"), wanted);
  }
};

// Kun leaves and returns between two frames, so the set and number of buffs are unchanged and just
// the order differs. A bar that compared no more than those would keep its old cells.
TEST_F(BuffBarTest, MirrorsTheListAlsoWhenABuffGoesAndComesBackInOneFrame) {
  for (const BuffType type : {Kun, YuYue, YanRe}) Give(type);
  ExpectCells({Kun, YuYue, YanRe});
  RemoveBuffs(Kun);
  Give(Kun);
  ExpectCells({YuYue, YanRe, Kun});
  RemoveBuffs(Kun);
  ExpectCells({YuYue, YanRe});
}

TEST_F(BuffBarTest, ThePortraitShowsTheGravestGroupHeld) {
  const std::pair<BuffType, const char*> steps[] = {
      {YanRe, "ZhaiNanTou"}, {MeiMeng, "ZhaiNanTouXiao"}, {Kun, "ZhaiNanTouBuKaiXin"}, {XiaoBing, "ZhaiNanTouBing"}};
  // Buffs pile up from step to step, so each portrait has to outrank those of the buffs given
  // before.
  for (const auto& [type, portrait] : steps) {
    Give(type);
    Play("minutes 0");
    EXPECT_EQ(game().Find("TouXiang").state().sprite, std::string("RenWu/") + portrait);
  }
}

TEST_F(BuffBarTest, EnteringTheRoomSetsTheSeasonsBuffAndThoseOfFullNeedsOnce) {
  Give(YanRe);
  player.SetBaoShi(100);
  Play("save\ncontinue Test");
  ExpectCells({ChiBaoHeZu});

  // Day 85 is 3 * 28 + 1, the first of winter. Entering twice must not double a buff.
  SetTime(85, kStart);
  player.SetXinQing(100);
  Play("save\ncontinue Test\nsave\ncontinue Test");
  ExpectCells({ChiBaoHeZu, HanLeng, YuYue});
}

TEST_F(BuffBarTest, TheTooltipFillsInTheLimitsAndGoesWithItsBuff) {
  LocalizationData::Game_Buff_Name_csv.Parse("Names",
                                             "id,name,des\r\n802,left,\r\n20010,tired,* days\r\n20011,dirty,to *\r\n");
  GameConfig::BuffConfig.Parse(
      "Buff",
      "id,daojishi,time,xq_zj,xq_js,tl_zj,tl_js,bs_zj,bs_js,qj_zj,qj_js,rc_zj,rc_js,jk_zj,jk_js,ziyuan\r\n"
      "20010,1,4000,1,1,1,1,1,1,1,1,1,1,1,1,20010\r\n20011,1,1,1,1,1,1,1,1,1,1,1,1,1,1,20011\r\n");
  Give(Kun);
  Give(ZangXiXi);
  // 4000 minutes are about 2.8 days, shown as 2 whole days.
  Play("wait 0.1\ntap BuffContent/20010\nexpect BuffTipsGO/DesText 2 days\ntap TouMingDi\nabsent BuffTipsGO");
  Play("hover 20011/ImageInThis\nexpect BuffTipsGO/NameText dirty\nexpect BuffTipsGO/DesText to 80");
  RemoveBuffs(ZangXiXi);
  Play("wait 0.1\nabsent BuffTipsGO");
}

}  // namespace
}  // namespace oneroom
