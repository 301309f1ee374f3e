/*
 * Reads a whole file into memory and writes one by way of a temporary file. WriteFile fills the
 * temporary beside the target, syncs it, renames it over the target and then syncs the folder;
 * that order is what keeps a half-written file from appearing under the real name. The helpers
 * report trouble as std::system_error, which WriteFile turns into Error.
 */
#include "platform/store/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "platform/store/value.h"

namespace oneroom::store {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 32 << 20;

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  int number() const { return number_; }

 private:
  int number_;
};

// Call it straight after the failed call, before anything else can change errno.
[[noreturn]] void ThrowLastError() { throw std::system_error(errno, std::generic_category()); }

void WriteToDisk(const fs::path& path, std::string_view content) {
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.number() < 0) ThrowLastError();
  while (!content.empty()) {
    const ssize_t written = write(file.number(), content.data(), content.size());
    // An interrupted write is tried again with the same content, and a short one goes on with what
    // is left.
    if (written < 0 && errno != EINTR) ThrowLastError();
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  // The bytes must be on disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  if (fsync(file.number()) != 0) ThrowLastError();
}

// Makes a rename last through a power cut. Some file systems cannot, and the new file is in place all the same.
void SyncFolder(const fs::path& path) {
  const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.number() >= 0) fsync(folder.number());
}

void SetAside(const fs::path& path) {
  fs::path aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = path.string() + ".damaged." + std::to_string(number);
  fs::rename(path, aside);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  // A path that runs through something that is no folder counts as no file, not as damage.
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return std::nullopt;
  if (error) throw Error(error.message());
  if (size > kLargestFile) throw Error("too large");

  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Also fails if the file has shrunk since its size was taken.
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) throw Error("unreadable");
  return content;
}

void WriteFile(const fs::path& path, std::string_view content, OldFile old_file) {
  // In the same folder, so that the rename stays within one file system.
  const fs::path temporary = path.string() + ".tmp";
  try {
    fs::create_directories(path.parent_path());
    WriteToDisk(temporary, content);
    if (old_file == OldFile::kSetAside && fs::is_regular_file(path)) SetAside(path);
    fs::rename(temporary, path);
    SyncFolder(path.parent_path());
  } catch (const std::system_error& error) {
    unlink(temporary.c_str());
    throw Error(error.code().message());
  }
}

}  // namespace oneroom::store
