#pragma once

#include <array>
#include <cstddef>

// Saves hold these by number: add at the end, and keep LastValue true.
namespace oneroom {

// An enumerator's place in an array that has one element for each.
template <class Enum>
constexpr std::size_t IndexOf(Enum value) {
  return static_cast<std::size_t>(value);
}

// The mode of a run.
enum class GameModes {
  PuTong,    // normal, with the story
  LongTime,  // long
  JiQiRen,   // robot: needs stand still
  KunNan,    // hard
  Test,      // starts rich
  FuJia,     // the three further characters
};

// The character. The last three belong to the FuJia mode.
enum class RenWuType {
  ZhaiNan,
  ShenLv,
  BaiJvYi,
  MeiQian,
  WuCai,
  ShiYi,
};
constexpr RenWuType LastValue(RenWuType /*any*/) { return RenWuType::ShiYi; }

// Those who have a story and achievements.
inline constexpr std::array kMainCharacters = {RenWuType::ZhaiNan, RenWuType::ShenLv, RenWuType::BaiJvYi};
constexpr bool IsMainCharacter(RenWuType character) { return IndexOf(character) < kMainCharacters.size(); }

// What the character is doing.
enum class PlayerZhuangTai {
  PuTong,            // idle
  ShuiJiao,          // sleeping
  ShangCeSuo,        // on the toilet
  ChiFan,            // eating
  XieZuoGongZuo,     // writing
  HuiHuaGongZuo,     // painting
  YinYueGongZuo,     // composing
  BianChengGongZuo,  // programming
  XueXi,             // studying or practising
  XiZao,             // showering
  KanBing,           // at the doctor's
  YunDong,           // exercising
  WanYouXi,          // playing games
  LvYou,             // travelling
  YouXiZhiZuoBiSai,  // in the game-making contest
  TimeTiaoYue,       // in a time jump
  KanWangMuQin,      // visiting mother
  YueHui,            // on a date
};
constexpr PlayerZhuangTai LastValue(PlayerZhuangTai /*any*/) { return PlayerZhuangTai::YueHui; }

// The six needs, each best at 100.
enum class Need {
  XinQing,   // mood
  TiLi,      // stamina
  BaoShi,    // satiety
  QingJie,   // cleanliness
  RuCe,      // toilet reserve
  JianKang,  // health
};
inline constexpr std::array kAllNeeds = {Need::XinQing, Need::TiLi, Need::BaoShi,
                                         Need::QingJie, Need::RuCe, Need::JianKang};

// The six attributes.
enum class TiShengShuXingType {
  RenQi,      // popularity
  ChuangYi,   // creativity
  BianCheng,  // programming
  MeiShu,     // art
  XieZuo,     // writing
  YinYue,     // music
};
using Attribute = TiShengShuXingType;
inline constexpr std::array kAllAttributes = {Attribute::RenQi,  Attribute::ChuangYi, Attribute::BianCheng,
                                              Attribute::MeiShu, Attribute::XieZuo,   Attribute::YinYue};

// How a run ended.
enum class EndType {
  Wu,            // it has not
  PoChan,        // bankrupt
  ESi,           // starved
  JiuBingBuYi,   // died of an untreated illness
  CuSi,          // died of exhaustion
  ShiJianDaoLe,  // time is up
  YaLiManLe,     // stress is full
};
constexpr EndType LastValue(EndType /*any*/) { return EndType::YaLiManLe; }

// The cause shown when a run ends. Its order is not EndType's.
enum class EndTextType {
  PeiWeiYueJinPoChan,        // bankrupt through a commission's penalty
  JiaoGeZhongFeiYongPoChan,  // bankrupt through the bills
  ESi,
  CuSi,
  JiuBingBuYi,
  ShiJianDaoLe,
  YaLiManLe,
};

// The kind of a food.
enum class FoodType {
  ZhuShi,   // staple
  YinLiao,  // drink
  LingShi,  // snack
};
constexpr FoodType LastValue(FoodType /*any*/) { return FoodType::LingShi; }

// The kind of a buff.
enum class BuffType {
  JiE,              // hungry
  XiangShangCeSuo,  // needs the toilet
  XinQingDiLuo,     // low
  EMeng,            // nightmare
  XiaoBing,         // minor illness
  DaBing,           // major illness
  BingRuGaoHuang,   // terminal illness
  YanRe,            // heat
  HanLeng,          // cold
  Kun,              // exhausted
  ZangXiXi,         // dirty
  MeiMeng,          // sweet dream
  ZiRun,            // refreshed by a drink
  ChiBaoHeZu,       // well fed
  YuYue,            // joyful
};
constexpr BuffType LastValue(BuffType /*any*/) { return BuffType::YuYue; }

// The kind of an online course.
enum class KeChengType {
  BianCheng,  // programming
  MeiShu,     // art
  YinYue,     // music
  ZongHe,     // general
};
constexpr KeChengType LastValue(KeChengType /*any*/) { return KeChengType::ZongHe; }

// Whose a chat line is.
enum class XinXiType {
  WoFang,         // the player's
  DuiFang,        // the contact's
  EWai,           // narration
  DuiFangTuPian,  // a photo from the contact
};
constexpr XinXiType LastValue(XinXiType /*any*/) { return XinXiType::DuiFangTuPian; }

// A contest's state.
enum class HuoDongZhuangTai {
  WeiBaoMing,     // open
  YiBaoMing,      // signed up
  YiCanSai,       // entry submitted
  BaoMingJieZhi,  // closed for the month
};
constexpr HuoDongZhuangTai LastValue(HuoDongZhuangTai /*any*/) { return HuoDongZhuangTai::BaoMingJieZhi; }

// A contest entry's result.
enum class HuoJiangQingKuang {
  WeiHuoJiang,   // no prize
  YiDengJiang,   // first prize
  ErDengJiang,   // second prize
  SanDengJiang,  // third prize
  CanSaiZhong,   // not yet judged
};
constexpr HuoJiangQingKuang LastValue(HuoJiangQingKuang /*any*/) { return HuoJiangQingKuang::CanSaiZhong; }

// The kind of a writing work.
enum class XieZuoWorkType {
  XiaoShuo,               // serial novel
  ManHuaJiaoBen,          // script of a comic
  DuanPianXiaoShuoBiSai,  // contest entry
  YouXiSheJi,             // design of a game
};
constexpr XieZuoWorkType LastValue(XieZuoWorkType /*any*/) { return XieZuoWorkType::YouXiSheJi; }

// The kind of a painting work.
enum class HuiHuaWorkType {
  JieGao,         // commission
  ManHuaLianZai,  // serial comic
  ChaHuaBiSai,    // contest entry
  HuaJi,          // art book
  YouXiMeiShu,    // art of a game
};
constexpr HuiHuaWorkType LastValue(HuiHuaWorkType /*any*/) { return HuiHuaWorkType::YouXiMeiShu; }

// The kind of a music work.
enum class YinYueWorkType {
  JieGao,         // commission
  YouXiPeiYue,    // music of a game
  GuanTouYinYue,  // stock track
  YinYueZhuanJi,  // album
  YinYueBiSai,    // contest entry
};
constexpr YinYueWorkType LastValue(YinYueWorkType /*any*/) { return YinYueWorkType::YinYueBiSai; }

// The kind of a programming work.
enum class BianChengWorkType {
  YouXiChengXu,  // program of a game
};
constexpr BianChengWorkType LastValue(BianChengWorkType /*any*/) { return BianChengWorkType::YouXiChengXu; }

// A game's scale.
enum class GuiMo {
  Xiao,   // small
  Zhong,  // medium
  Da,     // large
};
constexpr GuiMo LastValue(GuiMo /*any*/) { return GuiMo::Da; }

// The disciplines that make a game.
enum class YouXiZhanBiType {
  BianCheng,  // programming
  MeiShu,     // art
  YinYue,     // music
  SheJi,      // design
};

}  // namespace oneroom
