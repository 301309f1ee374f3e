#pragma once

#include <initializer_list>
#include <string>

#include "core/records/work_data.h"
#include "core/wording.h"

// The words and lines that the careers' screens have in common.
namespace oneroom {

namespace career_label {
inline constexpr int kUnlockAbilities = 3008;
inline constexpr int kSubjects = 3021;
inline constexpr int kPaintingThemes = 3024;
inline constexpr int kMusicStyles = 5002;
inline constexpr int kMusicThemes = 5003;
inline constexpr int kGameTypes = 6002;
inline constexpr int kGameElements = 6003;
inline constexpr int kPages = 3028;
inline constexpr int kFree = 4007;
inline constexpr int kPaid = 4008;
inline constexpr int kPublish = 4013;
inline constexpr int kIncome = 4022;
inline constexpr int kChapters = 4023;
inline constexpr int kCopiesSold = 4044;
inline constexpr int kCompletedOn = 3033;
inline constexpr int kTrackPrice = 5005;
inline constexpr int kGamePrice = 6020;
inline constexpr int kWorkload = 3003;
// Kinds of work.
inline constexpr int kNovel = 4002;
inline constexpr int kContestEntry = 4027;
inline constexpr int kPaintingCommission = 3007;
inline constexpr int kComic = 3022;
inline constexpr int kArtBook = 3025;
inline constexpr int kMusicCommission = 5001;
inline constexpr int kStockTrack = 5008;
inline constexpr int kAlbum = 5009;
inline constexpr int kGame = 6004;
}  // namespace career_label

// Between the items of one line.
inline constexpr const char* kGap = "    ";
inline constexpr const char* kWideGap = "      ";

std::string Lines(std::initializer_list<std::string> lines);
std::string Workload(int hours);
std::string HoursLeft(const WorkData& work);
std::string Dated(int label, int day);  // on two lines
std::string EnteredIn(int contest_name_row);
std::string Charging(const Serial& serial);

// A commission's terms.
std::string Deadline(const CommissionWork& work);
std::string PayAndPenalty(const CommissionWork& work);
std::string PopularityGain(const CommissionWork& work);
std::string BreachQuestion(const CommissionWork& work);  // warns if the penalty would ruin the player

}  // namespace oneroom
