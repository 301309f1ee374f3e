/*
 * Keeps the chat screen in step with the contact records in GameData::ShiJian.LianXiRenDic. A new
 * line is stored in the record first, then added to that contact's thread, and then the unread
 * marks are redrawn. Each contact in the records has a thread from construction on, but the
 * visible list holds just those that IsListed admits. Selecting a contact marks it read and shows
 * its thread alone; opening the screen offers the replies afresh and selects the current contact
 * again.
 */
#include "events/chat_screen.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/apartment/dock.h"
#include "core/apartment/furniture.h"
#include "core/cast.h"
#include "core/sounds.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "events/story.h"
#include "events/suitors.h"
#include "platform/sound.h"

namespace oneroom {

namespace {

// The father is listed until isDieLaHei is set and a suitor while he is in touch. The system
// channel is refused because it has a list of its own.
bool IsListed(int contact_id) {
  if (contact_id == contact::kFather) return !GameData::ShiJian.isDieLaHei;
  if (const auto suitor = SuitorOf(contact_id)) return IsInTouch(*suitor);
  return contact_id != contact::kSystem;
}

}  // namespace

ShiJianController::ShiJianController()
    : Controller("ShiJianController"),
      ShiJianJieMian(this, "ShiJianJieMian", GameUi(game_ui::kChatTitle)),
      TeShuShiJianText(&ShiJianJieMian, "TeShuShiJianText", GameUi(game_ui::kSpecialEvents)),
      LianXiRenText(&ShiJianJieMian, "LianXiRenText", GameUi(game_ui::kContacts)),
      XuanXiangText(&ShiJianJieMian, "XuanXiangText", GameUi(game_ui::kReply)),
      EmptyText(&ShiJianJieMian, "EmptyText", GameUi(game_ui::kNoLinesYet)) {
  ShiJianJieMian.on_show = [this] { DaKaiJieMian_Qian(); };
  TeShuShiJian.Add(contact::kSystem);
  // Threads are made even for contacts that are not listed, in the records' order, because
  // GetDuiYingZuHe finds a thread by its contact's position.
  for (const auto& [id, npc] : GameData::ShiJian.LianXiRenDic) XiaoXiZuHe.Add(npc);
}

void ShiJianController::Start() { ZhuangRuLianXiRen(); }

void ShiJianController::ShengChengXinXi(int contact_id, XinXiType type, std::string_view text) {
  NPCData& npc = Contact(contact_id);
  npc.ZengJiaXiaoXiData(type, std::string(text));
  // Reads back the line just stored, so the record has to be extended before the thread.
  GetDuiYingZuHe(contact_id).AddLine(npc.LianXiRenXiaoXiList.back());
  // A line counts as seen only if the screen is open on this very contact. The flag is never
  // raised here, so an older unread mark survives, and it must be settled before the marks are
  // redrawn.
  if (!ShiJianJieMian.shown() || contact_id != DangQianXuanZhongLianXiRen) npc.isChaKan = false;
  UpdateAllLianXiRenNew();
  PlaySound(kChatSound);
}

void ShiJianController::ShengChengXuanXiang(const NPCData& npc) {
  GetDuiYingZuHe(npc.ID).OfferRepliesTo(npc.LastShiJianID);
}

void ShiJianController::ZhuangRuLianXiRen() {
  LianXiRenContent.Clear();
  for (const auto& [id, npc] : GameData::ShiJian.LianXiRenDic) {
    if (IsListed(id)) LianXiRenContent.Add(id);
  }
  // The list was rebuilt in the records' order, so the unread have to be brought to the top again.
  UpdateAllLianXiRenNew();
}

void ShiJianController::DianJiLianXiRen(int contact_id) {
  DangQianXuanZhongLianXiRen = contact_id;
  // Comes before the update, or the contact just opened would keep its dot.
  Contact(contact_id).isChaKan = true;
  UpdateAllLianXiRenNew();
  QieHuanXiaoXiZuHe();
}

void ShiJianController::DropContact(int contact_id) {
  for (LianXiRenCellController* row : LianXiRenContent.rows()) {
    if (row->contact_id() == contact_id) LianXiRenContent.Remove(*row);
  }
  // Moves the selection to the system channel, so that it does not stay on a contact whose row is
  // gone.
  DianJiLianXiRen(contact::kSystem);
}

void ShiJianController::DaKaiJieMian_Qian() {
  JiaJuPfbController::GetInstance().GuanBiAllUI();
  // A thread's constructor restores its lines but no replies, so those still open are offered
  // here.
  for (const auto& [id, npc] : GameData::ShiJian.LianXiRenDic) ShengChengXuanXiang(npc);
  // Selecting the same contact again marks as read whatever arrived while the screen was closed.
  DianJiLianXiRen(DangQianXuanZhongLianXiRen);
}

void ShiJianController::QieHuanXiaoXiZuHe() {
  SelectedName.SetText(ContactName(DangQianXuanZhongLianXiRen));
  for (XinXiZuHeController* thread : XiaoXiZuHe.rows()) {
    thread->SetShown(thread->contact_id() == DangQianXuanZhongLianXiRen);
  }
}

// An unread contact moves to the top when the one above has been read, so the unread gather there.
void ShiJianController::UpdateAllLianXiRenNew() {
  TeShuShiJian[0].UpdateLianXiRenNew(DangQianXuanZhongLianXiRen);
  for (std::size_t i = 0; i < LianXiRenContent.size(); ++i) {
    LianXiRenCellController& row = LianXiRenContent[i];
    row.UpdateLianXiRenNew(DangQianXuanZhongLianXiRen);
    // Moving row i to the front leaves the later rows at their indexes, so one pass is enough.
    // With A read and B and C unread, the order becomes B A C and then C B A.
    if (i > 0 && row.unread() && !LianXiRenContent[i - 1].unread()) LianXiRenContent.MoveToFront(row);
  }
  UpdateJieMianButtonNew();
}

void ShiJianController::UpdateJieMianButtonNew() {
  const auto is_unread = [](const auto& entry) { return !entry.second.isChaKan; };
  DockController::GetInstance().ShiJianButtonNew.SetShown(
      std::ranges::any_of(GameData::ShiJian.LianXiRenDic, is_unread));
}

XinXiZuHeController& ShiJianController::GetDuiYingZuHe(int contact_id) {
  const auto& contacts = GameData::ShiJian.LianXiRenDic;
  // The id must be among the contacts: an unknown one would give an index past the last thread.
  return XiaoXiZuHe[contacts.find(contact_id) - contacts.begin()];  // the threads stand in the contacts' order
}

}  // namespace oneroom
