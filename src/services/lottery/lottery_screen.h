/*
 * Declares the lottery screen, a main panel with the list of tickets and a dialog for each way to
 * buy. The widgets are members built in the order of declaration, and the main panel and the
 * random dialog serve as parents to others.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/controller.h"
#include "platform/ui/list.h"
#include "services/shop_panel.h"

namespace oneroom {

// The lottery screen and its two ways to buy: a number of one's own (ZiXuan) and random ones (JiXuan).
class CaiPiaoController : public Controller<CaiPiaoController> {
 public:
  CaiPiaoController();

 private:
  struct Ticket : ui::Row {
    explicit Ticket(std::string_view number);
    ui::Text NumText;
  };

  struct PickDialog : Panel {
    PickDialog(ui::Element* parent, std::string name, int title_row, int note_row, std::string_view prompt,
               int character_limit, ui::Handler buy);
    ui::Text MiaoShuText;
    ui::Text ShuRuQianText;
    ui::InputField ShuRuIF;
    ui::Button GouMaiButton;
  };

  void DaKaiJieMian_Qian();
  void ShowPurchases();
  void DianJiGouMai();
  void DianJiJiXuanGouMai();

  // Must stay ahead of the texts, buttons and list below, which take its address as their parent
  // when they are built.
  ShopPanel CaiPiaoJieMian;
  ui::Text RulesText;
  ui::Text ShangQiText;
  ui::Text ShangQiNumText{&CaiPiaoJieMian, "ShangQiNumText"};
  ui::Text XianZhiNumText{&CaiPiaoJieMian, "XianZhiNumText"};
  ui::List<Ticket> CaiPiaoContent{&CaiPiaoJieMian, "CaiPiaoContent"};
  ui::Text EmptyText;
  ui::Button ZiXuanButton;
  ui::Button JiXuanButton;
  PickDialog ZiXuanJieMian;
  PickDialog JiXuanJieMian;
  // Sits inside JiXuanJieMian, so it has to be declared after it.
  ui::Button ZuiDaButton;
};

}  // namespace oneroom
