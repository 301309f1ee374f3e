#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/records/buff.h"
#include "core/records/course_data.h"
#include "core/records/enums.h"
#include "core/records/lists.h"
#include "core/records/music_work.h"
#include "core/records/painting_work.h"
#include "core/records/programming_work.h"
#include "core/records/writing_work.h"
#include "platform/ordered_map.h"
#include "platform/store/fields.h"

namespace oneroom {

// The four works in progress that make one game. They are created and removed together.
struct GameParts {
  std::shared_ptr<BianChengWorkData> program;
  std::shared_ptr<XieZuoWorkData> design;
  std::shared_ptr<HuiHuaWorkData> art;
  std::shared_ptr<YinYueWorkData> music;
};

// The character: needs, attributes, buffs, courses and the four careers.
class PlayerData {
 public:
  // Minutes that take stamina, cleanliness and the toilet reserve from 0 to 100.
  static constexpr float ShuiJiaoJiZhi = 480, XiZaoJiZhi = 40, CeSuoJiZhi = 20;

  // Works that may be in progress at once.
  static constexpr int HuiHuaWorkMaxNum = 5, XieZuoWorkMaxNum = 5, YinYueWorkMaxNum = 5, BianChengWorkMaxNum = 5;

  static constexpr int XieZuoXiaoShuoWanJieMinNum = 10;                   // chapters a novel needs to be finished
  static constexpr int WanJieManHuaMinZhangJieNum = 5;                    // and a comic
  static constexpr float YueDuLiangZhuanRenQiChangLiang = 2000;           // readers for a point of popularity
  static constexpr float MianFeiYueDuLiangBiShouFeiYueDuLiangBeiShu = 5;  // free readers for each paying one
  static constexpr float ShouFeiYueDuLiangZhuanXiaoLiang = 120;           // paying readers for each copy sold

  static constexpr int ChuBanCangKuMaxLevel = 5;        // highest warehouse level
  static constexpr int ChuBanFei = 10000;               // publication fee
  static constexpr int XiaoShuoChuBanZhangJieNum = 30;  // chapters a novel needs to be printed
  static constexpr int ManHuaChuBanZhangJieNum = 10;    // and a comic
  static constexpr int DanCiYinShuaXiaoHuiNum = 1000;   // copies printed or destroyed at a time

  // Cost (ChengBen) and price (ShouJia) of a copy: by the chapter for novels and comics, by the page for art books.
  static constexpr float XiaoShuoMeiZhangYinShuaChengBen = 0.3f, XiaoShuoMeiZhangShouJia = 0.45f;
  static constexpr float ManHuaMeiZhangYinShuaChengBen = 1, ManHuaMeiZhangShouJia = 1.5f;
  static constexpr float HuaJiMeiZhangYinShuaChengBen = 0.6f,
                         HuaJiMeiZhangShouJia = HuaJiMeiZhangYinShuaChengBen * 1.5f;
  static constexpr float YinYueZhuanJiZhiZuoChengBen = 15, YinYueZhuanJiShouJia = YinYueZhuanJiZhiZuoChengBen * 2;
  // Popularity for each art book and each album sold.
  static constexpr float HuaJiBenShuZhuanHuaRenQi = 0.2f, ZhuanJiZhangShuZhuanHuaRenQi = 0.2f;

  void PlayerChuShiHua();  // resets it for a new run

  // Needs. Setting one keeps it within 0 to 100.
  float NeedValue(Need need) const { return needs_[IndexOf(need)]; }
  void SetNeed(Need need, float value) { needs_[IndexOf(need)] = value > 0 ? std::min(value, 100.0f) : 0; }
  void AddToNeed(Need need, float change) { SetNeed(need, NeedValue(need) + change); }
  float XinQing() const { return NeedValue(Need::XinQing); }
  float TiLi() const { return NeedValue(Need::TiLi); }
  float BaoShi() const { return NeedValue(Need::BaoShi); }
  float QingJie() const { return NeedValue(Need::QingJie); }
  float RuCe() const { return NeedValue(Need::RuCe); }
  float JianKang() const { return NeedValue(Need::JianKang); }
  void SetXinQing(float value) { SetNeed(Need::XinQing, value); }
  void SetTiLi(float value) { SetNeed(Need::TiLi, value); }
  void SetBaoShi(float value) { SetNeed(Need::BaoShi, value); }
  void SetQingJie(float value) { SetNeed(Need::QingJie, value); }
  void SetRuCe(float value) { SetNeed(Need::RuCe, value); }
  void SetJianKang(float value) { SetNeed(Need::JianKang, value); }

  // Attributes. A total (Zong) is the bonus and what the courses have taught, rounded.
  float& Bonus(Attribute attribute);
  int Total(Attribute attribute) const;
  bool Meets(Attribute attribute, float required) const { return static_cast<float>(Total(attribute)) >= required; }
  int ZongRenQi() const { return Total(Attribute::RenQi); }
  int ZongChuangYi() const { return Total(Attribute::ChuangYi); }
  int ZongBianCheng() const { return Total(Attribute::BianCheng); }
  int ZongMeiShu() const { return Total(Attribute::MeiShu); }
  int ZongXieZuo() const { return Total(Attribute::XieZuo); }
  int ZongYinYue() const { return Total(Attribute::YinYue); }
  int ZongShuXing() const;                           // all six together
  int NengLiZhanYongNum(Attribute attribute) const;  // points tied up in unlocked abilities
  static Attribute RandomAttribute();
  void AddRandomAttributePoints(int points);  // each goes to one of the six bonuses

  // Buffs. A need's rises (ZJXS) and falls (JSXS) are multiplied by the product over all of them.
  float ZJXS(Need need) const;
  float JSXS(Need need) const;
  Buff* FindBuff(BuffType type) const;  // the first of that type, or null
  bool HasBuff(BuffType type) const { return FindBuff(type) != nullptr; }
  static std::shared_ptr<Buff> GetBuffConfig(BuffType type);  // a new one from the table, not yet in the list

  // Linked works in progress; null where there is none.
  GameParts PartsOfGame(int wei_yi_index) const;
  std::shared_ptr<HuiHuaWorkData> ComicOf(const XieZuoWorkData& script) const;
  std::shared_ptr<XieZuoWorkData> ScriptOf(const HuiHuaWorkData& comic) const;

  // Each call hands out the next history number.
  int DangQianHuiHuaLiShiID() { return ++_DangQianHuiHuaLiShiID; }
  int DangQianXieZuoLiShiID() { return ++_DangQianXieZuoLiShiID; }
  int DangQianYinYueLiShiID() { return ++_DangQianYinYueLiShiID; }
  int DangQianBianChengLiShiID() { return ++_DangQianBianChengLiShiID; }

  // The warehouse.
  static int GetChuBanCangKuRongLiang(int level);  // capacity
  static int GetChuBanCangKuZuJin(int level);      // weekly rent
  int GetZongKuCun() const;                        // copies in stock
  void QingKongAllKuCun();                         // discards them all

  // Rules of the careers, defined there.
  void ShouQuChuBanCangKuZuJin();                     // charges the warehouse's rent
  void XiaoShouChuBanWu();                            // sells a day's printed copies
  void JieGaoJieGaoTimeJianShao(int days);            // counts the deadlines down
  void XieZuoLiShiYueDuLiangShouRuBianHua(int days);  // readers and income of novels
  void HuiHuaLiShiYueDuLiangShouRuBianHua(int days);  // and of comics

  void Fields(auto& field) {
    field("xinQing", needs_[IndexOf(Need::XinQing)]);
    field("tiLi", needs_[IndexOf(Need::TiLi)]);
    field("baoShi", needs_[IndexOf(Need::BaoShi)]);
    field("qingJie", needs_[IndexOf(Need::QingJie)]);
    field("ruCe", needs_[IndexOf(Need::RuCe)]);
    field("jianKang", needs_[IndexOf(Need::JianKang)]);
    field("ZhiLi", ZhiLi);
    field("ShenMei", ShenMei);
    field("WaiMao", WaiMao);
    field("TiNeng", TiNeng);
    field("RenQi_Other", RenQi_Other);
    field("ChuangYi_Other", ChuangYi_Other);
    field("BianCheng_Other", BianCheng_Other);
    field("MeiShu_Other", MeiShu_Other);
    field("XieZuo_Other", XieZuo_Other);
    field("YinYue_Other", YinYue_Other);
    field("DangQianZhuangTai", DangQianZhuangTai);
    field("ThisPlayerEndType", ThisPlayerEndType);
    field("ThisPlayerRenWuType", ThisPlayerRenWuType);
    field("KeChengXueXiDic", KeChengXueXiDic);
    field("ChuBanCangKuLevel", ChuBanCangKuLevel, store::Range{0, ChuBanCangKuMaxLevel});
    field("HuiHuaNengLiList", HuiHuaNengLiList);
    field("HuiHuaWorkList", HuiHuaWorkList);
    field("HuiHuaChuangZuoLiShiList", HuiHuaChuangZuoLiShiList);
    field("_DangQianHuiHuaLiShiID", _DangQianHuiHuaLiShiID, store::kCount);
    field("XieZuoNengLiList", XieZuoNengLiList);
    field("XieZuoWorkList", XieZuoWorkList);
    field("XieZuoChuangZuoLiShiList", XieZuoChuangZuoLiShiList);
    field("_DangQianXieZuoLiShiID", _DangQianXieZuoLiShiID, store::kCount);
    field("YinYueNengLiList", YinYueNengLiList);
    field("YinYueWorkList", YinYueWorkList);
    field("YinYueChuangZuoLiShiList", YinYueChuangZuoLiShiList);
    field("_DangQianYinYueLiShiID", _DangQianYinYueLiShiID, store::kCount);
    field("BianChengNengLiList", BianChengNengLiList);
    field("BianChengWorkList", BianChengWorkList);
    field("BianChengChuangZuoLiShiList", BianChengChuangZuoLiShiList);
    field("_DangQianBianChengLiShiID", _DangQianBianChengLiShiID, store::kCount);
    field("PlayerBuffList", PlayerBuffList);
    field("YiGouCaiPiaoList", YiGouCaiPiaoList);
  }

  float ZhiLi = 1, ShenMei = 1, WaiMao = 1, TiNeng = 1;  // personal attributes; only stored
  // The bonuses: attribute points earned outside courses.
  float RenQi_Other = 0, ChuangYi_Other = 0, BianCheng_Other = 0, MeiShu_Other = 0, XieZuo_Other = 0, YinYue_Other = 0;
  PlayerZhuangTai DangQianZhuangTai = PlayerZhuangTai::PuTong;
  EndType ThisPlayerEndType = EndType::Wu;
  RenWuType ThisPlayerRenWuType = RenWuType::ZhaiNan;
  OrderedMap<int, std::shared_ptr<KeChengData>> KeChengXueXiDic;  // the progress in every course
  int ChuBanCangKuLevel = 0;                                      // warehouse level; 0 is none
  SharedList<Buff> PlayerBuffList;
  std::vector<std::string> YiGouCaiPiaoList;  // lottery tickets for the next draw

  // Each career's unlocked abilities, works in progress and history. A history holds copies.
  std::vector<int> HuiHuaNengLiList;
  SharedList<HuiHuaWorkData> HuiHuaWorkList, HuiHuaChuangZuoLiShiList;
  std::vector<int> XieZuoNengLiList;
  SharedList<XieZuoWorkData> XieZuoWorkList, XieZuoChuangZuoLiShiList;
  std::vector<int> YinYueNengLiList;
  SharedList<YinYueWorkData> YinYueWorkList, YinYueChuangZuoLiShiList;
  std::vector<int> BianChengNengLiList;
  SharedList<BianChengWorkData> BianChengWorkList, BianChengChuangZuoLiShiList;

 private:
  std::array<float, kAllNeeds.size()> needs_ = {100, 100, 100, 100, 100, 100};
  int _DangQianHuiHuaLiShiID = 0, _DangQianXieZuoLiShiID = 0, _DangQianYinYueLiShiID = 0, _DangQianBianChengLiShiID = 0;
};

}  // namespace oneroom
