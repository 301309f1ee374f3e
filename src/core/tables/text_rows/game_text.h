/*
 * Names the row numbers of one text table as compile-time integers, so code can ask for a message
 * by meaning while the wording stays in the table. There is no state and no order of calls. A
 * number must match the row it names, and a mismatch still compiles and shows another message.
 * Some names are the first of a run whose later rows have no name, so inserting or moving rows
 * there changes what an offset reaches. TipText uses several tooltip numbers as case labels, which
 * must therefore differ from one another.
 */
#pragma once

// Rows of Game_Text: notices, questions, the feed's lines and tooltips.
namespace oneroom::game_text {

// Refusals
inline constexpr int kNotEnoughCash = 101;
inline constexpr int kFridgeFull = 102;
inline constexpr int kCourseNotQualified = 103;
inline constexpr int kTooFullToEat = 104;
// Row 105 has no name here, so a refusal's place in this list does not give its number.
inline constexpr int kTooFewPoints = 106;
inline constexpr int kWorksFull = 107;
inline constexpr int kTooManySubjects = 108;
inline constexpr int kNoTitle = 109;
inline constexpr int kTooFewSubjects = 110;
inline constexpr int kWritingFull = 111;
inline constexpr int kPaintingFull = 112;
inline constexpr int kNotIll = 113;
inline constexpr int kCannotPayTreatment = 114;
inline constexpr int kStoryContestSubjectLocked = 115;
inline constexpr int kTicketsAtLimit = 116;
inline constexpr int kNoCashForTicket = 117;
inline constexpr int kNotATicketNumber = 118;
inline constexpr int kTooManyTickets = 119;
inline constexpr int kNotATicketCount = 120;
inline constexpr int kJumpNotQualified = 121;
inline constexpr int kRunDoesNotFit = 122;
inline constexpr int kStockDoesNotFit = 123;
inline constexpr int kTooIllToTravel = 124;
inline constexpr int kVisitedToday = 125;
inline constexpr int kNotVisitingHours = 126;
inline constexpr int kIllustrationContestThemeLocked = 127;
inline constexpr int kTooManyPaintingThemes = 128;
inline constexpr int kTooFewPaintingThemes = 129;
inline constexpr int kTooManyGameTypes = 130;
inline constexpr int kTooFewGameTypes = 131;
// For elements, too few comes before too many, the reverse of the game types. Adding 1 to
// kTooManyGameTypes gives 131, too few, but adding 1 to kTooManyGameElements gives 134, which is
// kMusicFull. Pick these by name.
inline constexpr int kTooFewGameElements = 132;
inline constexpr int kTooManyGameElements = 133;
inline constexpr int kMusicFull = 134;
inline constexpr int kProgrammingFull = 135;
inline constexpr int kCannotPayOutsourcing = 136;
inline constexpr int kDatedThisWeek = 137;
inline constexpr int kNoMoreDatesThisMonth = 138;
inline constexpr int kNotDatingHours = 139;
inline constexpr int kTooIllToDate = 140;
inline constexpr int kTooManyMusicStyles = 141;
inline constexpr int kTooFewMusicStyles = 142;
inline constexpr int kTooFewMusicThemes = 143;
inline constexpr int kMusicContestThemeLocked = 144;
inline constexpr int kTooManyMusicThemes = 145;
inline constexpr int kTooIllToJump = 146;

// Questions
inline constexpr int kConfirmUnlock = 202;
inline constexpr int kConfirmBreach = 203;
inline constexpr int kConfirmRuin = 204;
inline constexpr int kConfirmAbandon = 205;
inline constexpr int kConfirmFinish = 206;
inline constexpr int kTreatmentInHours = 207;
inline constexpr int kTreatmentInDays = 208;
inline constexpr int kConfirmDiscard = 209;
inline constexpr int kConfirmCoursePurchase = 210;
inline constexpr int kConfirmCancelGame = 211;

// How a run ends, in the order of EndTextType
inline constexpr int kRuinedByPenalty = 301;
// The seven rows from 301 to 307 must stay in step with EndTextType, since an entry slipped into
// one list alone shifts the reasons after it.
inline constexpr int kRuinedByBills = 302;
inline constexpr int kStarved = 303;
inline constexpr int kCollapsed = 304;
inline constexpr int kIllTooLong = 305;
inline constexpr int kTimeIsUp = 306;
inline constexpr int kCrushedByStress = 307;

// Lines of the feed
inline constexpr int kPaintingCommissionExpired = 401;
inline constexpr int kPaintingCommissionCancelled = 402;
inline constexpr int kPaintingCommissionDelivered = 403;
inline constexpr int kChapterPosted = 404;  // also the last chapter of a comic
inline constexpr int kBillsPaid = 405;
inline constexpr int kNovelIncome = 406;
// The last chapter of a comic takes kChapterPosted, row 404, and not this one.
inline constexpr int kComicChapterPosted = 408;
inline constexpr int kComicIncome = 409;
inline constexpr int kTakeoutIsHalfPrice = 410;
inline constexpr int kAboutToCollapse = 411;
inline constexpr int kAboutToStarve = 412;
inline constexpr int kSignedUp = 413;
inline constexpr int kWithdrawn = 414;
inline constexpr int kSubmitted = 415;
inline constexpr int kStoryContestClosed = 416;
// Offsets 0 to 3 give 417, 418, 419 for the prizes and 420 for none. Row 421 already belongs to
// music commissions, so a fourth prize has no room here.
inline constexpr int kStoryContestFirstPrize = 417;  // the second, the third and no prize follow
inline constexpr int kMusicCommissionExpired = 421;
inline constexpr int kMusicCommissionCancelled = 422;
inline constexpr int kMusicCommissionDelivered = 423;
inline constexpr int kCashReceived = 424;
inline constexpr int kCashSpent = 425;
inline constexpr int kHadSweetDream = 426;
inline constexpr int kDrawnNumber = 427;
// The contests' lines for no prize are separate rows: 420, 438, 450 and 457.
inline constexpr int kNoPrize = 428;
inline constexpr int kLotteryFirstPrize = 429;
inline constexpr int kLotteryPrizes = 430;
inline constexpr int kWarehouseRentPaid = 431;
inline constexpr int kWarehouseLost = 432;
inline constexpr int kNovelsSold = 433;
inline constexpr int kComicsSold = 434;
// The run takes 435 to 438, with the closing notice after it at 439. The story and music contests
// have their closing notice just before the first prize instead.
inline constexpr int kIllustrationContestFirstPrize = 435;  // the second, the third and no prize follow
inline constexpr int kIllustrationContestClosed = 439;
inline constexpr int kArtBookDone = 440;
inline constexpr int kArtBooksSold = 441;
inline constexpr int kRentHasRisen = 442;
inline constexpr int kDesignDone = 443;
inline constexpr int kGameDone = 444;
inline constexpr int kGameReleased = 445;
inline constexpr int kGamesSold = 446;
inline constexpr int kGameContestFirstPrize = 447;  // the second, the third and no prize follow
inline constexpr int kTrackDone = 451;
inline constexpr int kTracksSold = 452;
inline constexpr int kMusicContestClosed = 453;
inline constexpr int kMusicContestFirstPrize = 454;  // the second, the third and no prize follow
inline constexpr int kAlbumDone = 458;
inline constexpr int kAlbumsSold = 459;
inline constexpr int kIllnessAttack = 460;
inline constexpr int kSheIsBack = 461;
inline constexpr int kSheIsGone = 462;

// Tooltips; TipText fills the placeholders of some
inline constexpr int kFinishNovelTip = 1001;
// TipText has no case for this row, nor for 1003, 1005 and 1014, so it returns their text
// unfilled. A placeholder added to one of them needs a case there.
inline constexpr int kBillsAreDue = 1002;
inline constexpr int kReadersTip = 1003;
inline constexpr int kScriptComesFirst = 1005;
inline constexpr int kFinishComicTip = 1006;
// TipText fills this row with the figures of the level above the present one, kWarehouseDownTip
// with those of the level below, and kWarehouseTip with the present ones.
inline constexpr int kWarehouseUpTip = 1010;
inline constexpr int kWarehouseDownTip = 1011;
inline constexpr int kWarehouseTip = 1012;
inline constexpr int kVisitTip = 1013;
inline constexpr int kDesignComesFirst = 1014;
inline constexpr int kDateTip = 1015;

}  // namespace oneroom::game_text
