/*
 * Answers which pictures exist by looking for files under Images in the asset folder.
 */
#include "platform/sprites.h"

#include <filesystem>

#include "platform/resources.h"

namespace oneroom {

bool SpriteExists(std::string_view sprite) {
  // Only sprites that were found are remembered; a missing one is looked for on disk again at the
  // next call.
  static std::set<std::string, std::less<>> found;
  if (found.contains(sprite)) return true;
  std::error_code error;
  if (!std::filesystem::exists(AssetFolder() / "Images" / (std::string(sprite) + ".svg"), error)) return false;
  found.emplace(sprite);
  return true;
}

void SpriteFolder::Load() {
  // With an error code, a missing folder yields no files instead of an exception.
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(AssetFolder() / "Images" / folder_, error)) {
    names_.insert(file.path().stem().string());
  }
}

}  // namespace oneroom
