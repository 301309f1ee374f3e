/*
 * Declares the main menu together with its three panels and wires each button and toggle to its
 * handler. Most controls start without a caption and get their words from UpdateText, which the
 * constructor calls and each change of language repeats. The order of declaration matters, since a
 * control takes the address of its panel or group.
 */
#pragma once

#include <string_view>

#include "core/about.h"
#include "core/panels/panel.h"
#include "core/scene_names.h"
#include "platform/controller.h"
#include "platform/host.h"
#include "platform/scene.h"

namespace oneroom {

// The main menu, with its information, language and privacy panels.
class MainMenuManager : public SceneObject {
 public:
  MainMenuManager();

  void Start() override;

 private:
  void UpdateText();
  void DianJiZhiZuoRenYuan();  // credits
  void DianJiGanXieMingDan();  // thanks
  void DianJiShiLingTiShi();   // health notice
  void ShowInformation(const ui::Button& subject, std::string_view icon, std::string_view text);
  void GengXinYuYanXianShi();
  void QieHuanYuYan();
  void GuanBiYuYanJieMian_Hou();  // saves the language
  void DaKaiYinSiZhengCe();
  // Static, because it uses nothing of the menu; this lets WangZhiButton take it directly as its
  // handler.
  static void OpenYinSiWangZhi();

  // The title and the version text get their words here once, and UpdateText leaves them alone.
  ui::Text Title{this, "Title", kGameTitle};
  ui::Text BanBenHaoText{this, "BanBenHaoText", BanBenHaoString()};
  ui::Text ShuoMingText{this, "ShuoMingText"};
  ui::Button StartButton{this, "StartButton", [] { LoadScene(kModesScene); }};
  ui::Button ChengJiuButton{this, "ChengJiuButton", [] { OpenPanel("ChengJiuJieMian"); }};
  ui::Button SheZhiButton{this, "SheZhiButton", [] { OpenPanel("SheZhiJieMian"); }};
  ui::Button TuiChuButton{this, "TuiChuButton", [] { Host::Current().Quit(); }};
  // This handler and those below run on a click, after the whole object is built, so they may use
  // panels that are declared further down.
  ui::Button ZhiZuoRenYuanButton{this, "ZhiZuoRenYuanButton", [this] { DianJiZhiZuoRenYuan(); }};
  ui::Button GanXieButton{this, "GanXieButton", [this] { DianJiGanXieMingDan(); }};
  ui::Button ShiLingTiShiButton{this, "ShiLingTiShiButton", [this] { DianJiShiLingTiShi(); }};
  ui::Button YinSiButton{this, "YinSiButton", [this] { YinSiJieMian.OpenWithClick(); }};
  ui::Button YuYanButton{this, "YuYanButton", [this] { YuYanJieMian.OpenWithClick(); }};

  // Shared by the credits, the thanks, the health notice and the warning of an unsaved language;
  // its content lasts until the next ShowInformation.
  Panel XinXiJieMian{this, "XinXiJieMian", ""};
  ui::Image XinXiImage{&XinXiJieMian, "Image"};
  ui::Text XinXiText{&XinXiJieMian, "XinXiText"};

  Panel YuYanJieMian{this, "YuYanJieMian", ""};
  // Must stay above the toggles, which hold its address: it is then built before them and
  // destroyed after them.
  ui::ToggleGroup YuYanToggleZu;
  ui::Toggle SCNToggle{&YuYanJieMian, "SCNToggle", "", [this] { QieHuanYuYan(); }, &YuYanToggleZu};
  ui::Toggle TCNToggle{&YuYanJieMian, "TCNToggle", "", [this] { QieHuanYuYan(); }, &YuYanToggleZu};
  ui::Toggle ENToggle{&YuYanJieMian, "ENToggle", "", [this] { QieHuanYuYan(); }, &YuYanToggleZu};
  ui::Text YuYanNoteText{&YuYanJieMian, "NoteText"};

  // Opened by DaKaiYinSiZhengCe at first use, and by YinSiButton at any later time.
  Panel YinSiJieMian{this, "YinSiJieMian", ""};
  ui::Text YinSiText{&YinSiJieMian, "YinSiText"};
  ui::Button WangZhiButton{&YinSiJieMian, "WangZhiButton", OpenYinSiWangZhi};
};

}  // namespace oneroom
