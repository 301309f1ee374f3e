#pragma once

#include <stdexcept>
#include <string>

#include "platform/routine.h"
#include "platform/ui/element.h"

namespace oneroom {

// An object of a scene: it owns elements and routines.
class SceneObject : public ui::Group, public RoutineOwner {
 public:
  explicit SceneObject(std::string name) : Group(nullptr, std::move(name)) {}

  // Runs once every object of the scene exists; a constructor must not call on the others.
  virtual void Start() {}
};

// Makes the one object of a class reachable from anywhere while it lives.
template <class T>
class SceneInstance {
 public:
  // Null in a scene that has none.
  static T* Find() { return static_cast<T*>(instance_); }

  static T& GetInstance() {
    if (instance_ == nullptr) throw std::logic_error(std::string("not in this scene: ") + __PRETTY_FUNCTION__);
    return *Find();
  }

  SceneInstance(const SceneInstance&) = delete;
  SceneInstance& operator=(const SceneInstance&) = delete;

 protected:
  SceneInstance() { instance_ = this; }
  ~SceneInstance() { instance_ = nullptr; }

 private:
  static inline SceneInstance* instance_ = nullptr;
};

// The usual base of a screen. Screens that share a base class add SceneInstance to it themselves.
template <class T>
class Controller : public SceneObject, public SceneInstance<T> {
 public:
  using SceneObject::SceneObject;
};

}  // namespace oneroom
