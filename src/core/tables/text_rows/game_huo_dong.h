#pragma once

// Rows of Game_HuoDong: contests, offers and the annual awards.
namespace oneroom::game_huo_dong {

// The short story contest
inline constexpr int kWritingTab = 1000;
inline constexpr int kStoryContestName = 1001;
inline constexpr int kStoryContestLead = 1002;
inline constexpr int kDeadline = 1003;
inline constexpr int kFirstPrize = 1004;  // the second and third follow
inline constexpr int kResultDay = 1007;
inline constexpr int kStatus = 1008;
inline constexpr int kNotSignedUp = 1009;  // the other states of a sign-up follow, in their order
inline constexpr int kSignedUpUnfinished = 1010;
inline constexpr int kSignUp = 1012;
inline constexpr int kEntryTitlePrompt = 1013;
inline constexpr int kSignUpClosed = 1014;

// Offers
inline constexpr int kOtherTab = 2000;
inline constexpr int kTakeoutTitle = 2001;
inline constexpr int kTakeoutOffer = 2002;
inline constexpr int kTravelTitle = 2003;
inline constexpr int kTravelOffer = 2004;

// The illustration contest
inline constexpr int kArtTab = 3000;
inline constexpr int kIllustrationContestName = 3001;
inline constexpr int kIllustrationContestLead = 3002;

// The comic award
inline constexpr int kComicAwardTitle = 3003;
inline constexpr int kComicAwardLead = 3004;
inline constexpr int kComicPopularity = 3005;
inline constexpr int kComicArt = 3006;
inline constexpr int kComicCreativity = 3007;
inline constexpr int kComicWriting = 3008;
inline constexpr int kComicChapters = 3009;
inline constexpr int kComicAwardWon = 3011;

// Whether an award is won
inline constexpr int kNotWon = 3012;
inline constexpr int kWon = 3013;

// The game contest
inline constexpr int kGameTab = 4000;
inline constexpr int kGameContestTitle = 4001;
inline constexpr int kGameContestLead = 4002;
inline constexpr int kGameRewardLead = 4003;
inline constexpr int kGameReward = 4004;
inline constexpr int kGameContestRules = 4005;
inline constexpr int kGameContestClosed = 4006;
inline constexpr int kElementUnknown = 4007;
inline constexpr int kJoin = 4008;
inline constexpr int kJoined = 4010;
inline constexpr int kMayJoin = 4011;
inline constexpr int kTooIllForContest = 4012;
inline constexpr int kElementLocked = 4013;
inline constexpr int kGameContestOpens = 4014;

// The game award
inline constexpr int kGameAwardWon = 4015;
inline constexpr int kGameAwardTitle = 4016;
inline constexpr int kGameAwardLead = 4017;
inline constexpr int kGameCreativity = 4018;
inline constexpr int kGameSkills = 4019;
inline constexpr int kGameReleased = 4020;

// The music contest
inline constexpr int kMusicTab = 5000;
inline constexpr int kMusicContestName = 5001;
inline constexpr int kMusicContestLead = 5002;

// The music award
inline constexpr int kMusicAwardWon = 5003;
inline constexpr int kMusicAwardTitle = 5004;
inline constexpr int kMusicAwardLead = 5005;
inline constexpr int kMusicCreativity = 5006;
inline constexpr int kMusicSkill = 5007;
inline constexpr int kMusicInPrint = 5008;

}  // namespace oneroom::game_huo_dong
