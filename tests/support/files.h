#pragma once

#include <filesystem>
#include <string_view>

namespace oneroom {

// An empty folder that goes with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes the bytes as they are, making the folders that are missing.
void PutFile(const std::filesystem::path& file, std::string_view content);

}  // namespace oneroom
