#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/store/codec.h"
#include "platform/store/file.h"

// The key-value store: a file is one JSON object that holds the fields of one copyable record (see fields.h).
// A record may also have `void FinishLoading(const store::Value& file)`, which refuses the file by throwing Error.
namespace oneroom::store {

enum class LoadResult { kLoaded, kNoFile, kDamaged };

// All or nothing: unless the result is kLoaded, the record is untouched. Why a file is damaged goes to the log.
template <class Record>
LoadResult Load(const std::filesystem::path& path, Record& record) {
  try {
    const auto text = ReadFile(path);
    if (!text) return LoadResult::kNoFile;
    const Value file = ParseJson(*text);
    Record loaded = record;
    Decode(file, loaded);
    CheckRanges(loaded);
    if constexpr (requires { loaded.FinishLoading(file); }) loaded.FinishLoading(file);
    record = std::move(loaded);
    return LoadResult::kLoaded;
  } catch (const Error& error) {
    Log("Cannot read " + path.string() + ": " + error.what());
    return LoadResult::kDamaged;
  }
}

// Replaces the file, but sets aside one that Load would refuse. A failure is logged and leaves the old file whole.
template <class Record>
[[nodiscard]] bool Save(const std::filesystem::path& path, Record record) {
  try {
    const std::string text = ToJson(Encode(record));
    const bool damaged = Load(path, record) == LoadResult::kDamaged;
    WriteFile(path, text, damaged ? OldFile::kSetAside : OldFile::kReplace);
    return true;
  } catch (const Error& error) {
    Log("Cannot write " + path.string() + ": " + error.what());
    return false;
  }
}

}  // namespace oneroom::store
