#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace oneroom {

// The shipped content is broken and the game cannot go on. The message says where.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder of tables, pictures and sounds.
void SetAssetFolder(std::filesystem::path folder);
const std::filesystem::path& AssetFolder();

// The player's persistent data folder.
void SetDataFolder(std::filesystem::path folder);
const std::filesystem::path& DataFolder();

// The text of a resource named without its extension ("GameConfig/Food"). Throws ContentError if there is none.
std::string LoadText(std::string_view resource);

// Tells that a row, picture or sound was asked for and does not exist. The game goes on without it.
void ReportMissing(std::string_view what);

// Sends those reports elsewhere. An empty function restores the default, the log.
void SetMissingSink(std::function<void(std::string_view)> sink);

}  // namespace oneroom
