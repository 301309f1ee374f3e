#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oneroom::store {

// The whole file, or nothing if there is none. Throws Error if there is one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class OldFile {
  kReplace,
  kSetAside,  // kept as NAME.damaged, or NAME.damaged.2 and so on if that name is taken
};

// Whenever the process or the machine stops, the file is wholly the old one or wholly the new one. Creates the folder.
// Throws Error, and then the old file is as it was.
void WriteFile(const std::filesystem::path& path, std::string_view content, OldFile old_file);

}  // namespace oneroom::store
