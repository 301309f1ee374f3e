/*
 * Holds the one active scene and the name of the one asked for. LoadScene only notes the name, and
 * a later call replaces an earlier one; SwitchToRequestedScene then takes the old scene down,
 * fills the new one through the builder and starts it. The builder must be set before the first
 * switch, since calling an empty std::function throws.
 */
#include "platform/scene.h"

#include <optional>
#include <utility>

#include "platform/host.h"
#include "platform/resources.h"
#include "platform/ui/list.h"
#include "platform/ui/screen.h"

namespace oneroom {
namespace {

std::function<void(Scene&)> builder;
std::unique_ptr<Scene> active;
std::optional<std::string> requested;

ui::Screen* FindScreen(ui::Element& element, std::string_view name) {
  if (element.kind() == ui::Kind::kScreen && element.name() == name) return static_cast<ui::Screen*>(&element);
  // The search stops at a list, so a screen inside a row is not found.
  if (element.kind() == ui::Kind::kList) return nullptr;
  for (ui::Element* child : element.children()) {
    if (ui::Screen* found = FindScreen(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::~Scene() {
  while (!objects_.empty()) objects_.pop_back();
}

void Scene::Start() {
  for (const auto& object : objects_) object->Start();
}

void SetSceneBuilder(std::function<void(Scene&)> build) { builder = std::move(build); }
void LoadScene(std::string_view name) { requested = name; }

void UnloadScene() {
  requested.reset();
  if (active) Host::Current().LeavingScene();  // before anything that it shows goes
  ui::DestroyRemovedRows();
  active.reset();
}

Scene* ActiveScene() { return active.get(); }
std::string_view ActiveSceneName() { return active ? active->name() : std::string_view(); }

void ShowScreen(std::string_view name) {
  if (ui::Screen* screen = active ? FindScreen(*active, name) : nullptr) {
    screen->Show();
  } else {
    ReportMissing("screen " + std::string(name));
  }
}

// Asking is also what makes the window begin to load the layout. The answer is 0.45 until that is
// done, then 0.9.
float AsyncSceneLoad::Progress() const { return Host::Current().PrepareScene(name_) ? kReady : kReady / 2; }

bool IsSceneRequested() { return requested.has_value(); }

void SwitchToRequestedScene() {
  if (!requested) return;
  // Taken out first, because UnloadScene clears the request.
  std::string name = std::move(*requested);
  UnloadScene();
  active = std::make_unique<Scene>(std::move(name));
  // The scene is already active here, so ActiveScene returns it to the builder and to each
  // object's Start.
  builder(*active);
  active->Start();
}

}  // namespace oneroom
