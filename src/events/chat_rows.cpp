/*
 * Fills the rows of the chat screen from the contact and event records. A thread is built from its
 * contact's stored lines and later grows by one line at a time, while its reply buttons are
 * replaced as a set. A pressed reply reaches the story code only if the player can afford it. The
 * rows keep contact ids and look up the contact's record again when they need it.
 */
#include "events/chat_rows.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/cast.h"
#include "core/payment.h"
#include "core/settings/settings_screen.h"
#include "core/tables/images_data.h"
#include "core/tables/localization_data.h"
#include "events/chat_screen.h"
#include "events/replies.h"
#include "events/story.h"

namespace oneroom {
namespace {

// Applied as a line is added: with 30 rows present, the 31st pushes out the first. Just the row
// goes, not the stored line.
constexpr std::size_t kLinesShown = 30;

// ChatLine picks a tone by the type's index, so the order here has to match the enum's.
constexpr std::array kTones = {"mine", "theirs", "narration", "photo"};  // by XinXiType

}  // namespace

LianXiRenCellController::LianXiRenCellController(int contact_id)
    : Row(std::to_string(contact_id)),
      contact_id_(contact_id),
      Select(this, "Select", ContactName(contact_id),
             [contact_id] { ShiJianController::GetInstance().DianJiLianXiRen(contact_id); }) {
  ImageInThis.SetSprite(ContactPortrait(contact_id));
}

bool LianXiRenCellController::unread() const { return !Contact(contact_id_).isChaKan; }

void LianXiRenCellController::UpdateLianXiRenNew(int selected_id) {
  Select.SetOn(contact_id_ == selected_id);
  LianXiRenNew.SetShown(unread());
}

ChatLine::ChatLine(int contact_id, const XiaoXiCellData& line) {
  const XinXiType type = line.XinXiTypeInThis;
  SetTone(kTones[IndexOf(type)]);
  // The player's own lines show the character being played, EWai lines show no portrait, and the
  // rest, photos included, show the contact.
  if (type == XinXiType::WoFang) {
    TouXiang.SetSprite(ChatPortraitOf(GameData::Player.ThisPlayerRenWuType));
  } else if (type != XinXiType::EWai) {
    TouXiang.SetSprite(ContactPortrait(contact_id));
  }
  // For a photo, s holds the picture's name, so it is never shown as text; an unknown name leaves
  // the image unset.
  if (type == XinXiType::DuiFangTuPian) {
    // The name may come from a save, so it must not be trusted as part of a path.
    if (ImagesData::ZhaoPianImageDic.contains(line.s)) Image.SetSprite(ImagesData::ZhaoPianImageDic[line.s]);
  } else {
    Text.SetText(line.s);
  }
}

XuanXiangCellController::XuanXiangCellController(const XinXiXuanXiangData& reply)
    : Row(std::to_string(reply.HuiFuID)),
      DataInThis(reply),
      Reply(this, "Reply", ReplyText(reply), [this] { DianJiButton(); }) {}

void XuanXiangCellController::DianJiButton() {
  SettingController::PlayButtonSound();
  if (CanAfford(DataInThis)) {
    // Hands on the text as it stands on the button, so what follows can use the words that the
    // player chose.
    AnXiaXuanXiangHou(DataInThis, Reply.text());
  } else {
    ShowNotEnoughCash();
  }
}

XinXiZuHeController::XinXiZuHeController(const NPCData& npc) : Row(std::to_string(npc.ID)), contact_id_(npc.ID) {
  for (const XiaoXiCellData& line : npc.LianXiRenXiaoXiList) Lines.Add(contact_id_, line);
}

void XinXiZuHeController::AddLine(const XiaoXiCellData& line) {
  Lines.Add(contact_id_, line);
  if (Lines.size() > kLinesShown) Lines.Remove(Lines[0]);
}

void XinXiZuHeController::OfferRepliesTo(int event_id) {
  // Cleared before the id is checked, so that 0 also removes the replies to an earlier event.
  Replies.Clear();
  if (event_id <= 0) return;
  for (const XinXiXuanXiangData& reply : GameData::ShiJian.AllShiJianDic.at(event_id).replies) {
    // The first id of 0 or less ends the list: ids 5, 6, 0 give two buttons, and anything behind
    // the 0 is ignored.
    if (reply.HuiFuID <= 0) break;
    Replies.Add(reply);
  }
}

}  // namespace oneroom
