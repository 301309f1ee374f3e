#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/ui/element.h"

namespace oneroom {

// The root of all that is on screen. It owns its objects and destroys them, last first, when it is left.
class Scene : public ui::Group {
 public:
  explicit Scene(std::string name) : Group(nullptr, std::move(name)) {}
  ~Scene() override;

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *object;
    Adopt(added, children().size());
    objects_.push_back(std::move(object));
    return added;
  }

  void Start();

 private:
  std::vector<std::unique_ptr<SceneObject>> objects_;
};

// The function that fills a scene by its name.
void SetSceneBuilder(std::function<void(Scene&)> build);

// The switch happens at the end of the frame, never under a running handler.
void LoadScene(std::string_view name);
void UnloadScene();  // at once, when the program ends

Scene* ActiveScene();
std::string_view ActiveSceneName();

// Shows the active scene's screen of that name.
void ShowScreen(std::string_view name);

// A scene that loads in the background and waits for leave to appear.
class AsyncSceneLoad {
 public:
  static constexpr float kReady = 0.9f;

  explicit AsyncSceneLoad(std::string name) : name_(std::move(name)) {}

  float Progress() const;  // stays at kReady until the scene is activated
  void Activate() const { LoadScene(name_); }

 private:
  std::string name_;
};

// For the frame loop.
bool IsSceneRequested();
void SwitchToRequestedScene();

}  // namespace oneroom
