#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "platform/ui/element.h"

namespace oneroom::qt {

class ElementModel;

// Runs a piece of the player's input and sees to the frame that follows it.
using InputRunner = std::function<void(const std::function<void()>&)>;

// Shows any tree of elements to QML and passes on what changed, once a frame.
class Bridge : public QObject {
 public:
  explicit Bridge(InputRunner run_input) : run_input_(std::move(run_input)) {}

  ElementModel& ModelOf(ui::Element& element);
  void Input(const std::function<void()>& input) const {
    if (!input_held_) run_input_(input);
  }
  // While held, what the layouts send is dropped: such as a pointer that leaves a control whose layout is destroyed.
  void HoldInput(bool held) { input_held_ = held; }

  void MarkStale(ElementModel& model) { stale_.push_back(&model); }
  void MarkOrphaned(ElementModel& model) { orphans_.push_back(&model); }
  void Refresh();

  // A view lets go of a destroyed row only when it is next laid out; call this after that.
  void DeleteOrphans();

 private:
  InputRunner run_input_;
  bool input_held_ = false;
  std::vector<ElementModel*> stale_;
  std::vector<ElementModel*> orphans_;
  std::vector<ElementModel*> announced_orphans_;
};

}  // namespace oneroom::qt
