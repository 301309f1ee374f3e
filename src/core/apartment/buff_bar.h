#pragma once

#include <memory>

#include "core/records/buff.h"
#include "platform/controller.h"
#include "platform/frame.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// The row of the buffs held, their tooltip, and the portrait (TouXiang) that shows how the character feels.
// The minute clock calls the three refreshes, so they only take a note; the drawing follows when the frame ends.
class BuffController : public Controller<BuffController> {
 public:
  BuffController();
  void Start() override;

  void ZengJiaBuff() { cells_.Request(); }   // after a buff was appended to the character's list
  void JianShaoBuff() { cells_.Request(); }  // after buffs were removed from it
  void UpdateTouXiang() { portrait_.Request(); }

  void Enter(const Buff& buff);  // shows its tooltip
  void Exit() { BuffTipsGO.SetShown(false); }

 private:
  struct BuffCellController : ui::Row {
    BuffCellController(BuffController& bar, std::shared_ptr<const Buff> buff);

    std::shared_ptr<const Buff> DataInThis;
    ui::Button ImageInThis;
  };

  void ZhuangRuBuff();

  ui::Image TouXiang{this, "TouXiang"};
  ui::List<BuffCellController> BuffContent{this, "BuffContent"};
  ui::Group BuffTipsGO{this, "BuffTipsGO"};
  ui::Text NameText{&BuffTipsGO, "NameText"};
  ui::Text DesText{&BuffTipsGO, "DesText"};
  ui::Text XiaoGuoText{&BuffTipsGO, "XiaoGuoText"};
  ui::Text TimeText{&BuffTipsGO, "TimeText"};

  Deferred cells_{[this] { ZhuangRuBuff(); }};
  Deferred portrait_;
};

}  // namespace oneroom
