#pragma once

#include <string_view>

#include "core/panels/panel.h"
#include "events/chat_rows.h"
#include "platform/controller.h"

namespace oneroom {

// The chat screen: the contacts (LianXiRen), and the thread of the selected one.
class ShiJianController : public Controller<ShiJianController> {
 public:
  ShiJianController();
  void Start() override;

  // Shows a new line and stores it in the contact's thread. A photo is given by its name.
  void ShengChengXinXi(int contact_id, XinXiType type, std::string_view text);
  // Offers the replies to the contact's last event, in place of any others.
  void ShengChengXuanXiang(const NPCData& npc);

  void ZhuangRuLianXiRen();              // lists the contacts anew
  void DianJiLianXiRen(int contact_id);  // selects one
  void DropContact(int contact_id);      // takes a blocked one off the screen

 private:
  void DaKaiJieMian_Qian();
  void QieHuanXiaoXiZuHe();                             // shows the selected contact's thread alone
  void UpdateAllLianXiRenNew();                         // the unread marks
  static void UpdateJieMianButtonNew();                 // the one on the dock
  XinXiZuHeController& GetDuiYingZuHe(int contact_id);  // a contact's thread

  Panel ShiJianJieMian;
  ui::Text TeShuShiJianText;
  ui::Text LianXiRenText;
  ui::Text XuanXiangText;
  ui::Text EmptyText;
  ui::Text SelectedName{&ShiJianJieMian, "SelectedName"};
  ui::List<LianXiRenCellController> TeShuShiJian{&ShiJianJieMian, "TeShuShiJian"};  // the system channel alone
  ui::List<LianXiRenCellController> LianXiRenContent{&ShiJianJieMian, "LianXiRenContent"};
  ui::List<XinXiZuHeController> XiaoXiZuHe{&ShiJianJieMian, "XiaoXiZuHe"};
  int DangQianXuanZhongLianXiRen = contact::kSystem;  // the selected contact
};

}  // namespace oneroom
