/*
 * Checks which season light the room shows, by day and by night, and how one gives way to the
 * next. JumpTo sets the clock and switches at once, while minutes that pass normally start a fade,
 * during which both lights are shown.
 */
#include "core/apartment/seasons.h"

#include "platform/frame.h"
#include "platform/text.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

class SeasonsTest : public LifeTest {
 protected:
  void JumpTo(int day, int hour, int minute) {
    SetClock(day, hour, minute);
    SiJiBianHuanController::GetInstance().SiJiBianHuanLiJi();
  }

  static std::string Showing() {
    std::vector<std::string> names;
    for (const ui::Element* light : SiJiBianHuanController::GetInstance().children()) {
      if (light->shown()) names.push_back(light->name());
    }
    return Join(names, " ");
  }
};

TEST_F(SeasonsTest, AnImmediateRefreshCountsSevenToNineteenAsDay) {
  const std::tuple<int, int, int, const char*> cases[] = {{1, 6, 59, "ChunHei_Img"},  {1, 7, 0, "ChunBai_Img"},
                                                          {29, 19, 30, "XiaBai_Img"}, {29, 20, 0, "XiaHei_Img"},
                                                          {57, 12, 0, "QiuBai_Img"},  {112, 0, 0, "DongHei_Img"}};
  for (const auto& [day, hour, minute, light] : cases) {
    JumpTo(day, hour, minute);
    EXPECT_EQ(Showing(), light);
  }
}

TEST_F(SeasonsTest, ANewSeasonFadesInAtDawnAndTheGameThenRests) {
  Begin(GameModes::JiQiRen, true);
  JumpTo(28, 23, 59);
  // 421 minutes after 23:59 it is 07:00 on day 29 and the old light still stands; the fade begins
  // with the next minute, at 07:01.
  Play("minutes 421");
  EXPECT_EQ(Showing(), "ChunHei_Img");
  Play("minutes 1");
  EXPECT_EQ(Showing(), "ChunHei_Img XiaBai_Img");
  Play("wait 1");
  EXPECT_EQ(Showing(), "XiaBai_Img");
  EXPECT_FALSE(NextFrameDue());
}

TEST_F(SeasonsTest, AnImmediateRefreshEndsAFadeUnderWay) {
  Begin(GameModes::JiQiRen, true);
  JumpTo(1, 19, 0);
  Play("minutes 1");
  EXPECT_EQ(Showing(), "ChunBai_Img ChunHei_Img");
  JumpTo(2, 12, 0);
  // The wait gives the abandoned fade time to act, and it must not bring the night light back.
  Play("wait 2");
  EXPECT_EQ(Showing(), "ChunBai_Img");
}

}  // namespace
}  // namespace oneroom
