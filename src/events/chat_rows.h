#pragma once

#include <string_view>

#include "core/records/contact_data.h"
#include "core/records/event_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

// The pieces of the chat screen.
namespace oneroom {

// A contact's row. It is named by the contact's id.
class LianXiRenCellController : public ui::Row {
 public:
  explicit LianXiRenCellController(int contact_id);

  int contact_id() const { return contact_id_; }
  bool unread() const;
  void UpdateLianXiRenNew(int selected_id);  // its unread dot and its highlight

 private:
  int contact_id_;
  ui::Toggle Select;
  ui::Image ImageInThis{this, "ImageInThis"};
  ui::Image LianXiRenNew{this, "LianXiRenNew"};  // the unread dot
};

// One line of a thread. Its tone says whose it is: "mine", "theirs", "narration" or "photo".
class ChatLine : public ui::Row {
 public:
  ChatLine(int contact_id, const XiaoXiCellData& line);

 private:
  ui::Image TouXiang{this, "TouXiang"};  // the portrait
  ui::Text Text{this, "Text"};
  ui::Image Image{this, "Image"};
};

// A reply button. Its row is named by the reply's id.
class XuanXiangCellController : public ui::Row {
 public:
  explicit XuanXiangCellController(const XinXiXuanXiangData& reply);

 private:
  void DianJiButton();

  XinXiXuanXiangData DataInThis;
  ui::Button Reply;
};

// The lines and the open replies of one contact. It is named by the contact's id.
class XinXiZuHeController : public ui::Row {
 public:
  explicit XinXiZuHeController(const NPCData& npc);

  int contact_id() const { return contact_id_; }
  void AddLine(const XiaoXiCellData& line);
  void OfferRepliesTo(int event_id);  // 0 offers none

 private:
  int contact_id_;
  ui::List<ChatLine> Lines{this, "Lines"};
  ui::List<XuanXiangCellController> Replies{this, "Replies"};
};

}  // namespace oneroom
