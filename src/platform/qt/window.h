#pragma once

#include <QQmlComponent>
#include <QQuickView>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/qt/bridge.h"
#include "platform/qt/incubator.h"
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
  bool PrepareScene(std::string_view name);

 protected:
  bool event(QEvent* event) override;

 private:
  QUrl LayoutOf(std::string_view scene) const;
  void ReturnMemory();
  void TrackPointer(const QPointerEvent& event);

  std::filesystem::path layout_folder_;
  Bridge bridge_;
  Incubator incubator_;
  ui::Weak<Scene> shown_scene_;
  std::map<std::string, std::unique_ptr<QQmlComponent>> prepared_;
};

}  // namespace oneroom::qt
