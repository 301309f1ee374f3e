#include "events/replies.h"

#include <array>
#include <cstdlib>

#include "core/feed/feed.h"
#include "core/music/music_player.h"
#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "events/chat_screen.h"
#include "events/story.h"
#include "events/story_widgets.h"
#include "events/suitors.h"
#include "events/surgery.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// The replies that do more than their effect row says.
constexpr int kBorrowMoney = 1000102, kDemandMoney = 1000103;
constexpr int kBirthdayWish = 1000501, kBirthdaySweater = 1000502, kBirthdayChair = 1000503;
constexpr int kStartTreatment = 1100101, kRefuseTreatment = 1100102;
constexpr int kSpecialMedicine = 1100401, kCommonMedicine = 1100402;
constexpr int kHerBirthdayOnTheWard = 1101101, kHisBirthdayOnTheWard = 1101301;
constexpr int kAcceptLibrarian = 2290001, kAcceptVet = 2390001;
constexpr int kBlockFather = 21000;
constexpr std::array<std::array<int, 2>, 3> kBlockSuitor = {{{22000, 2290201}, {23000, 2390101}, {24000, 2403301}}};
constexpr int kTakeAllowance = 3000201;
constexpr int kPartEstranged = 3200201, kPartGently = 3300301, kReunite = 3400201;

constexpr float kChanceFromGoodCheer = 0.005f;

// The suitors do not answer at night.
constexpr int kFirstSuitorAnswer = 22002, kLastSuitorAnswer = 29999;
constexpr int kFirstWakingHour = 9, kLastWakingHour = 22;
constexpr float kSecondsToAnswer = 1;

ShiJianData& story = GameData::ShiJian;

int PriceOf(const XinXiXuanXiangData& reply) {
  if (reply.YinZiID >= 1) return -CashChangeOf(reply.YinZiID);
  if (reply.HuiFuID == kSpecialMedicine) return story.TeXiaoYaoFei();
  if (reply.HuiFuID == kCommonMedicine) return story.PuTongYaoFei();
  return 0;
}

void BuyMedicine(int price, float gain) {
  Pay(static_cast<float>(price));
  RaiseSurgeryChance(gain);
}

void SetTreatment(bool treated) {
  Mother().isXuYaoKanWang = treated;
  StoryWidgets::GetInstance().GengXinKanWangXianShi();
  if (treated) BGMManager::GetInstance().QiangZhiBoFangBGM(BGMShiJian::MaMaShengBingHouXuanZeLiaoJie);
}

void ApplyZhaiNanReply(int reply) {
  switch (reply) {
    case kBorrowMoney:
    case kDemandMoney:
      ++GameData::TongJi.YaoQianCiShu;
      break;
    case kBirthdayWish:
    case kBirthdaySweater:
    case kBirthdayChair:
      Mother().isShengRiZhuFu = true;
      break;
    case kStartTreatment:
    case kRefuseTreatment:
      SetTreatment(reply == kStartTreatment);
      break;
    case kSpecialMedicine:
      BuyMedicine(story.TeXiaoYaoFei(), ShiJianData::TeXiaoYaoTiGaoLv);
      break;
    case kCommonMedicine:
      BuyMedicine(story.PuTongYaoFei(), ShiJianData::PuTongYaoTiGaoLv);
      break;
    case kHerBirthdayOnTheWard:
      Mother().isShengRiZhuFu = true;
      [[fallthrough]];
    case kHisBirthdayOnTheWard:
      RaiseSurgeryChance(kChanceFromGoodCheer);
      break;
    default:
      break;
  }
}

void ApplyShenLvReply(int reply) {
  if (reply == kBlockFather) story.isDieLaHei = true;
  for (const std::size_t suitor : {kLibrarian, kVet, kSwindler}) {
    if (Contains(kBlockSuitor[suitor], reply)) story.isNanLaHei[suitor] = true;
  }
  if (reply == kAcceptLibrarian) AcceptProposal(kLibrarian);
  if (reply == kAcceptVet) AcceptProposal(kVet);
  StoryWidgets::GetInstance().GengXinShenLvShiJianXianShi();
}

void EndRomance(bool together) {
  story.isGenBieRenJieHun = !together;
  story.BGMIndex = together ? ShiJianData::kHappySong : ShiJianData::kSadSong;
  BGMManager::GetInstance().ChangeBGM();
  PostToFeed(GameText(together ? game_text::kSheIsBack : game_text::kSheIsGone));
}

void ApplyBaiJvYiReply(int reply) {
  if (reply == kTakeAllowance) ++GameData::TongJi.YaoQianCiShu;
  if (reply == kPartEstranged || reply == kPartGently) EndRomance(false);
  if (reply == kReunite) EndRomance(true);
}

bool Blocks(int reply) {
  const auto is_among = [reply](const auto& replies) { return Contains(replies, reply); };
  return reply == kBlockFather || std::ranges::any_of(kBlockSuitor, is_among);
}

// The contact's answer to a reply.
void HouXuHuiFu(int contact_id, int event) {
  if (event <= 0) return;
  const int hour = GameData::ChangJing.Hour();
  const bool asleep = hour < kFirstWakingHour || hour > kLastWakingHour;
  if (asleep && event >= kFirstSuitorAnswer && event <= kLastSuitorAnswer) {
    if (const auto suitor = SuitorOf(contact_id)) story.NanShiJianDaiFaSheng[*suitor].push_back(event);
    return;
  }
  ShiJianController::GetInstance().After(kSecondsToAnswer, [event] { story.ShiJianFaSheng(event); });
}

}  // namespace

int CashChangeOf(int effect_id) { return GameConfig::ShiJianYingXiangYinZiConfig.Int(effect_id, "XianJinBH"); }

std::string ReplyText(const XinXiXuanXiangData& reply) {
  return Fill(ShiJianText(reply.HuiFuID), {{"[xj]", reply.YinZiID >= 1 ? std::abs(CashChangeOf(reply.YinZiID)) : 0},
                                           {"[m0]", story.TeXiaoYaoFei()},
                                           {"[r0]", Percent(ShiJianData::TeXiaoYaoTiGaoLv, 1)},
                                           {"[m1]", story.PuTongYaoFei()},
                                           {"[r1]", Percent(ShiJianData::PuTongYaoTiGaoLv, 1)}});
}

bool CanAfford(const XinXiXuanXiangData& reply) {
  const int price = PriceOf(reply);
  return price <= 0 || CanAfford(static_cast<float>(price));
}

void AnXiaXuanXiangHou(const XinXiXuanXiangData& reply, const std::string& text) {
  ShiJianController& chat = ShiJianController::GetInstance();
  NPCData& npc = Contact(story.AllShiJianDic.at(reply.ShiJianID).JueSeID);
  npc.isLastHuiFu = true;
  npc.LastShiJianID = 0;
  chat.ShengChengXuanXiang(npc);

  if (InStoryOf(RenWuType::ZhaiNan)) ApplyZhaiNanReply(reply.HuiFuID);
  if (InStoryOf(RenWuType::ShenLv)) ApplyShenLvReply(reply.HuiFuID);
  if (InStoryOf(RenWuType::BaiJvYi)) ApplyBaiJvYiReply(reply.HuiFuID);
  if (reply.YinZiID >= 1) story.ShiJianYinZiFaDong(reply.ShiJianID, reply.YinZiID);

  if (Blocks(reply.HuiFuID)) {
    chat.DropContact(npc.ID);
  } else {
    chat.ShengChengXinXi(npc.ID, XinXiType::WoFang, text);
  }
  HouXuHuiFu(npc.ID, reply.HouXuID);
}

}  // namespace oneroom
