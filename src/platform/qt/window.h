#pragma once

#include <QQmlComponent>
#include <QQuickView>
#include <QTimer>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/host.h"
#include "platform/qt/bridge.h"
#include "platform/qt/incubator.h"
#include "platform/qt/reach_report.h"
#include "platform/scene.h"

namespace oneroom::qt {

// Draws the active scene with the layout ui/app/<name>Scene.qml and hands the player's input back.
class Window : public QQuickView {
 public:
  // Throws ContentError if the layouts cannot be loaded.
  Window(std::filesystem::path layout_folder, InputRunner run_input);
  ~Window() override;

  // Brings the picture up to date after a frame of the game.
  void Present();
  // Destroys the layouts of the scene that is shown, before the scene goes.
  void LeaveScene();
  bool PrepareScene(std::string_view name);

  // The game's choice of size and full screen takes effect once the next frame has been drawn. The choice is made in a
  // control's handler, and what that handler takes away (a drop-down's options, say) must be gone from the layouts
  // before the window changes size under them.
  void RequestSize(Resolution size, bool full_screen);

 protected:
  bool event(QEvent* event) override;

 private:
  QUrl LayoutOf(std::string_view scene) const;
  void ReturnMemory();
  void TrackPointer(const QPointerEvent& event);
  void ApplyRequestedSize();

  std::filesystem::path layout_folder_;
  Bridge bridge_;
  Incubator incubator_;
  ui::Weak<Scene> shown_scene_;
  std::map<std::string, std::unique_ptr<QQmlComponent>> prepared_;
  std::optional<std::pair<Resolution, bool>> requested_size_;
  bool size_due_ = false;
  // Running from the moment a size is applied until the window has it.
  QTimer resize_awaited_;
  // From an input to the next refresh of the picture, which shows the game's answer.
  bool answer_due_ = false;
  QTimer quiet_;
  ReachReport reach_{*this, [this] {
                       QStringList busy;
                       if (requested_size_ || resize_awaited_.isActive()) busy << "resizing";
                       if (answer_due_) busy << "answering";
                       return busy;
                     }};
};

}  // namespace oneroom::qt
