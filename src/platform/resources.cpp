/*
 * Keeps the asset folder, the data folder and the sink for reports as globals that are read at
 * each call. LoadText looks below the asset folder, so that has to be set first.
 */
#include "platform/resources.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/log.h"

namespace oneroom {
namespace {

std::filesystem::path asset_folder;
std::filesystem::path data_folder;
std::function<void(std::string_view)> missing_sink;

}  // namespace

void SetAssetFolder(std::filesystem::path folder) { asset_folder = std::move(folder); }
const std::filesystem::path& AssetFolder() { return asset_folder; }

void SetDataFolder(std::filesystem::path folder) { data_folder = std::move(folder); }
const std::filesystem::path& DataFolder() { return data_folder; }

std::string LoadText(std::string_view resource) {
  // The .csv file wins where both exist. Binary mode leaves the line ends as they are in the file.
  for (const char* extension : {".csv", ".txt"}) {
    const std::ifstream file(asset_folder / (std::string(resource) + extension), std::ios::binary);
    if (!file) continue;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
  }
  throw ContentError("Cannot read " + std::string(resource) + " in " + asset_folder.string());
}

void ReportMissing(std::string_view what) {
  // An empty function tests as false, which is how the log becomes the default again.
  if (missing_sink) {
    missing_sink(what);
  } else {
    Log("Missing: " + std::string(what));
  }
}

void SetMissingSink(std::function<void(std::string_view)> sink) { missing_sink = std::move(sink); }

}  // namespace oneroom
