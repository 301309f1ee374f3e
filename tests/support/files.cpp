/*
 * Makes and removes folders for tests, and writes files into them.
 */
#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace oneroom {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the chosen name over the X's, so it needs a string that it may change.
  std::string pattern = std::filesystem::temp_directory_path() / "oneroom-XXXXXX";
  path_ = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void PutFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

}  // namespace oneroom
