#pragma once

#include <string>
#include <string_view>

#include "platform/controller.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace oneroom {

// The room's furniture (JiaJu), its pop-up menus (XuanFuUI), and the character standing among it.
class JiaJuPfbController : public Controller<JiaJuPfbController> {
 public:
  JiaJuPfbController();

  // Closes the menus and hides every tooltip.
  void GuanBiAllUI();

 private:
  struct Menu : ui::Screen {
    Menu(JiaJuPfbController* room, const std::string& name, int title);

    ui::Text Title;
  };

  // Named by its tag. It wears an outline while the pointer is over it and no menu is open.
  struct Furniture : ui::Button {
    Furniture(JiaJuPfbController* room, const std::string& tag, const ui::Handler& open);
  };

  ui::Button TouMingDi{this, "TouMingDi", [this] { GuanBiAllUI(); }};  // the bare room behind the furniture
  ui::Image Figure;

  // Bed, toilet, shower, computer, going out, carpet.
  Menu ChuangUI, MaTongUI, LinYuUI, DianNaoUI, WaiChuUI, DiTanUI;
  Furniture Chuang{this, "Chuang", [this] { ChuangUI.Show(); }};
  Furniture MaTong{this, "MaTong", [this] { MaTongUI.Show(); }};
  Furniture LinYu{this, "LinYu", [this] { LinYuUI.Show(); }};
  Furniture DianNao{this, "DianNao", [this] { DianNaoUI.Show(); }};
  Furniture ChuMen{this, "ChuMen", [this] { WaiChuUI.Show(); }};
  Furniture DiTan{this, "DiTan", [this] { DiTanUI.Show(); }};
  Furniture BingXiang;  // the fridge has a screen instead of a menu

  ui::Button ShuiJiao1Button, ShuiJiao8Button, ShuiJiaoZhiTiLiManButton;
  ui::Button ShangCeSuoButton, XiZaoButton;
  ui::Button WaiMaiButton, WangKeButton, WanYouXiButton, CaiPiaoButton;
  ui::Button YunDong1Button, YunDong2Button;

 public:
  // The stories show and hide these, and bind the outings.
  ui::Button XiangQinButton, QuYiYuanButton, LvYouButton, KanWangMaMaButton, Nan1YueHuiButton, Nan2YueHuiButton;
};

// A handler that closes the furniture menus and opens the screen of that name.
ui::Handler Opens(std::string screen);

}  // namespace oneroom
