#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace oneroom {

// A sprite is named by its place under Images: "Food/10001". The window draws it at the size at which it is shown.
bool SpriteExists(std::string_view sprite);

// The sprites of one folder, by their own names.
class SpriteFolder {
 public:
  explicit SpriteFolder(std::string folder) : folder_(std::move(folder)) {}

  void Load();
  int size() const { return static_cast<int>(names_.size()); }
  bool contains(std::string_view name) const { return names_.contains(name); }
  std::string operator[](std::string_view name) const { return folder_ + "/" + std::string(name); }

 private:
  std::string folder_;
  std::set<std::string, std::less<>> names_;
};

}  // namespace oneroom
