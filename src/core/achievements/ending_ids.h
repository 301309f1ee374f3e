#pragma once

#include <array>

// The endings: rows of End_All and of ChengJiuConfig, and the ids of the achievements.
namespace oneroom::ending {

inline constexpr int kBankrupt = 10001;
inline constexpr int kStarved = 10002;
inline constexpr int kExhausted = 10003;
inline constexpr int kIllness = 10004;
inline constexpr std::array kIncomeTiers = {20001, 20002, 20003, 20004, 20005};  // the lowest first

// ZhaiNan's.
inline constexpr int kLivedOffParents = 90001;
inline constexpr int kColaLover = 90002;
inline constexpr int kLotteryWinner = 90003;  // shown, but no achievement
inline constexpr int kTraveller = 90004;
inline constexpr int kComicAward = 90005;
inline constexpr int kMotherLives = 90006;
inline constexpr int kMotherDies = 90007;

// ShenLv's.
inline constexpr int kStressed = 11001;
inline constexpr int kFatherKept = 91001;
inline constexpr int kFatherBlocked = 91002;
inline constexpr int kGameAward = 91003;
inline constexpr int kMarried = 91004;
inline constexpr int kSingle = 91005;

// BaiJvYi's.
inline constexpr int kSelfReliant = 92001;
inline constexpr int kMusicAward = 92002;
inline constexpr int kLoveLost = 92003;
inline constexpr int kLoveRegained = 92004;

}  // namespace oneroom::ending
