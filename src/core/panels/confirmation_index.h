#pragma once

namespace oneroom {

// What a confirmation is handed back to. JieSuo: unlock; QuXiao: cancel; WanJie: finish; QuYiYuan: go to hospital.
enum class QueRenIndex {
  Wu,
  JiaRuWangKe,
  JieSuoHuiHuaNengLi,
  QuXiaoHuiHuaJieGaoWork,
  JieSuoXieZuoNengLi,
  QuXiaoXieZuoChuangZuoXiaoShuoWork,
  WanJieXieZuoChuangZuoXiaoShuoWork,
  QuXiaoHuiHuaChuangZuoManHuaLianZaiWork,
  WanJieHuiHuaChuangZuoManHuaLianZaiWork,
  JieSuoYinYueNengLi,
  QuXiaoYinYueJieGaoWork,
  QuXiaoYinYueGuanTouWork,
  QuXiaoYinYueZhuanJiWork,
  JieSuoBianChengNengLi,
  QuYiYuanKanXiaoBing,
  QuYiYuanKanDaBing,
  QuYiYuanKanBingRuGaoHuang,
  QuXiaoHuaJiWork,
  QuXiaoYouXiWork,
};

}  // namespace oneroom
