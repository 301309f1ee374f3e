/*
 * Ties names in code to row numbers of the interface's text table, so that wording can change
 * without touching the code that shows it. Most names stand for a single row, but a few are bases
 * to which an index is added, and the order of the rows behind those matters. For instance,
 * kActionCaptions is 20200 and the next named row is 20220, which leaves room for indexes 0 to 19.
 * Numbers are unique within this namespace but not across tables: 1001 is kRequirements here and
 * kFinishNovelTip in game_text. Both are plain integers, so a lookup in the wrong table compiles
 * and brings up unrelated words.
 */
#pragma once

// Rows of Game_UI: labels, templates and the titles of screens.
namespace oneroom::game_ui {

// Words of several screens
inline constexpr int kCash = 5;

// Names of needs and attributes
inline constexpr int kFirstNeedName = 101;       // the needs follow, in their order
// Counting from 0, an attribute's name is at 201 plus its place in the order. The furniture rows
// begin at 301, so a place must stay below 100.
inline constexpr int kFirstAttributeName = 201;  // the attributes follow, in their order
// This name and the two after it point into the run that starts at kFirstAttributeName: 203 is
// place 2, 204 is place 3 and 206 is place 5, counting from 0. If the attributes are reordered,
// these must move with them, or they will show another attribute's name.
inline constexpr int kProgrammingAttribute = 203;
inline constexpr int kArtAttribute = 204;
inline constexpr int kMusicAttribute = 206;

// What the furniture offers
inline constexpr int kShower = 301;
inline constexpr int kToilet = 302;
inline constexpr int kNap = 303;
inline constexpr int kSleep = 304;
// Row 305 has no name here, and the next offer jumps to 311, so counting up from kShower does not
// reach the later offers. Use the names.
inline constexpr int kSleepUntilRested = 306;
inline constexpr int kTakeout = 311;
inline constexpr int kCourses = 312;
inline constexpr int kPlay = 313;
inline constexpr int kLottery = 314;
inline constexpr int kBlindDate = 315;
// The numbers leap from 315 to 341 and later from 344 to 351. The gaps mean nothing to the code,
// but closing them would break the match with the table.
inline constexpr int kHospital = 341;
inline constexpr int kTravel = 342;
inline constexpr int kVisit = 343;
inline constexpr int kDate = 344;
inline constexpr int kExercise = 351;

// Statistics
inline constexpr int kTotalIncome = 801;
inline constexpr int kTotalSpending = 802;
inline constexpr int kMeals = 803;
inline constexpr int kColas = 804;
inline constexpr int kGamingHours = 805;
inline constexpr int kExerciseHours = 806;
inline constexpr int kAskedParents = 807;
inline constexpr int kTravelDays = 808;
inline constexpr int kIncomeNote = 809;

// Colours
inline constexpr int kLossTemplate = 901;
inline constexpr int kGainTemplate = 902;
inline constexpr int kHighlight = 903;

// Saving
inline constexpr int kSaving = 910;
inline constexpr int kSaved = 911;
inline constexpr int kNotSaved = 912;
// Failure to save has two rows, 912 and this one, so a change to the wording of one leaves the
// other as it was.
inline constexpr int kNotSavedTryAgain = 913;

// Courses and the time jump
inline constexpr int kRequirements = 1001;
inline constexpr int kGains = 1002;
inline constexpr int kCourseLength = 1003;
inline constexpr int kHours = 1004;
inline constexpr int kNone = 1005;
inline constexpr int kPrerequisite = 1006;
inline constexpr int kBuy = 1007;
// A separate row from kFree at 4007, which belongs to the works. A translation changed in one
// place does not carry over to the other.
inline constexpr int kFreeCourse = 1008;
inline constexpr int kStudy = 1009;
inline constexpr int kCourseFinished = 1010;
// The rows of the time jump share this block with the courses, while the title of its screen is
// kTimeJumpTitle at 23010. Look in both places when changing that screen's words.
inline constexpr int kJump = 1011;
inline constexpr int kJumpNote = 1012;
inline constexpr int kJumpRandomPoints = 1013;
inline constexpr int kTimeFlies = 1014;

// Food
inline constexpr int kShelfLife = 2001;
inline constexpr int kDays = 2002;
inline constexpr int kExpired = 2003;
inline constexpr int kEffects = 2004;
inline constexpr int kEnqueue = 2005;
inline constexpr int kDequeue = 2006;
inline constexpr int kAboutQueue = 2007;
inline constexpr int kAboutSatietySetting = 2008;

// Careers: commissions, abilities and painting
inline constexpr int kAttributesRequired = 3001;
inline constexpr int kAbilitiesRequired = 3002;
inline constexpr int kWorkload = 3003;
inline constexpr int kDeadline = 3004;
inline constexpr int kPay = 3005;
inline constexpr int kPenalty = 3006;
inline constexpr int kPaintingCommission = 3007;
inline constexpr int kUnlockAbilities = 3008;
inline constexpr int kTechniques = 3009;
inline constexpr int kPaintingStyles = 3010;
// The colon is a row like the words around it, so the mark can be changed in the table. Code that
// writes its own colon between a label and a value would bypass that.
inline constexpr int kColon = 3011;
inline constexpr int kAbilityLocked = 3012;
inline constexpr int kTaughtByCourse = 3013;
// This lies among the rows about abilities, 3012 to 3015, and has nothing to do with the names of
// the needs, which begin at 101.
inline constexpr int kNeeds = 3014;
inline constexpr int kAbilityUnlocked = 3015;
inline constexpr int kWorkCount = 3016;
inline constexpr int kPractise = 3017;
inline constexpr int kWork = 3018;
inline constexpr int kHoursLeft = 3019;
inline constexpr int kWorksTab = 3020;
inline constexpr int kSubjects = 3021;
inline constexpr int kComic = 3022;
inline constexpr int kPaintingPublicationTerms = 3023;
inline constexpr int kPaintingThemes = 3024;
inline constexpr int kArtBook = 3025;
inline constexpr int kGain = 3026;
inline constexpr int kPickPaintingThemesHint = 3027;
inline constexpr int kPages = 3028;
inline constexpr int kPagesHint = 3029;
inline constexpr int kSalesBonus = 3030;
inline constexpr int kArtBookNote = 3031;
inline constexpr int kComicNote = 3032;
inline constexpr int kCompletedOn = 3033;
inline constexpr int kGoUnlock = 3034;

// Careers: works, writing and publication
inline constexpr int kTitlePlaceholder = 4001;
inline constexpr int kNovel = 4002;
inline constexpr int kWorkTitle = 4003;
inline constexpr int kPickSubjectsHint = 4004;
// Two rows have similar names: this one is 4005, beside its hint and the words for free and paid,
// while kCharging is 4015, among the rows that describe a work.
inline constexpr int kChargingChoice = 4005;
inline constexpr int kChargingHint = 4006;
inline constexpr int kFree = 4007;
inline constexpr int kPaid = 4008;
inline constexpr int kCreate = 4009;
inline constexpr int kHistoryTab = 4010;
inline constexpr int kCreationTab = 4011;
inline constexpr int kFinish = 4012;
inline constexpr int kPublish = 4013;
inline constexpr int kCurrentChapter = 4014;
inline constexpr int kCharging = 4015;
inline constexpr int kRelease = 4016;
// This is the label, and the three rows after it, 4018 to 4020, are the states it can show.
// Starting an index of states at the label would put each one a row too early.
inline constexpr int kSerialState = 4017;
inline constexpr int kSerialOngoing = 4018;
inline constexpr int kSerialFinished = 4019;
inline constexpr int kSerialAbandoned = 4020;
inline constexpr int kReaders = 4021;
inline constexpr int kIncome = 4022;
inline constexpr int kChapters = 4023;
inline constexpr int kTrends = 4024;
inline constexpr int kUpdatedOn = 4025;
inline constexpr int kScript = 4026;
inline constexpr int kContestEntry = 4027;
inline constexpr int kEnteredIn = 4028;
inline constexpr int kContestJudging = 4029;
// The outcomes stand in the same order as the contest lines of game_text: first, second, third,
// none. Here all four have names, so 4030 plus an outcome counted from 0 ends at 4033,
// kNoContestPrize.
inline constexpr int kContestFirstPrize = 4030;
inline constexpr int kContestSecondPrize = 4031;
inline constexpr int kContestThirdPrize = 4032;
inline constexpr int kNoContestPrize = 4033;
inline constexpr int kSubmittedOn = 4034;
inline constexpr int kEntryName = 4035;
// Despite the prefix this is one label and not the base of a run. The next row, 4037, is
// kNovelPublicationTerms, so adding a chapter's index would show unrelated text.
inline constexpr int kFirstChapter = 4036;
inline constexpr int kNovelPublicationTerms = 4037;
inline constexpr int kWarehouse = 4038;
inline constexpr int kPrint = 4039;
inline constexpr int kDestroy = 4040;
inline constexpr int kCostOfCopy = 4041;
inline constexpr int kPriceOfCopy = 4042;
inline constexpr int kStock = 4043;
inline constexpr int kCopiesSold = 4044;
inline constexpr int kUnpublished = 4045;
inline constexpr int kPublishedOn = 4046;
inline constexpr int kNovelNote = 4047;
inline constexpr int kChaptersScripted = 4048;

// Careers: music
inline constexpr int kMusicCommission = 5001;
inline constexpr int kMusicStyles = 5002;
inline constexpr int kMusicThemes = 5003;
inline constexpr int kPickMusicThemesHint = 5004;
inline constexpr int kTrackPrice = 5005;
inline constexpr int kTrackNote = 5006;
inline constexpr int kPickMusicStylesHint = 5007;
inline constexpr int kStockTrack = 5008;
inline constexpr int kAlbum = 5009;
inline constexpr int kAlbumNote = 5010;
inline constexpr int kCostOfAlbum = 5011;
inline constexpr int kPriceOfAlbum = 5012;
inline constexpr int kPress = 5013;
inline constexpr int kAlbumPublicationTerms = 5014;

// Careers: programming
inline constexpr int kCostOfEachUnlock = 6001;
inline constexpr int kGameTypes = 6002;
inline constexpr int kGameElements = 6003;
inline constexpr int kGame = 6004;
inline constexpr int kPickGameTypesHint = 6005;
inline constexpr int kPickGameElementsHint = 6006;
inline constexpr int kScale = 6007;
inline constexpr int kScaleHint = 6008;
inline constexpr int kWhoMakesArt = 6009;
inline constexpr int kWhoMakesMusic = 6010;
inline constexpr int kByThePlayer = 6011;
// Add a tier counted from 0 to get its name: 6012, 6013 or 6014. An index of 3 would land on
// kTierTerms at 6015, so a fourth tier needs that row and those after it moved, or a new run
// elsewhere.
inline constexpr int kFirstOutsourcingTier = 6012;  // the other two tiers follow
inline constexpr int kTierTerms = 6015;
// The three sizes run from small to large in 6016 to 6018, and the row after them is the
// outsourcing fee. A further size cannot simply follow kLargeGame.
inline constexpr int kSmallGame = 6016;
inline constexpr int kMediumGame = 6017;
inline constexpr int kLargeGame = 6018;
inline constexpr int kOutsourcingFee = 6019;
inline constexpr int kGamePrice = 6020;
inline constexpr int kGameNote = 6021;
inline constexpr int kProgram = 6022;
inline constexpr int kGameArt = 6023;
inline constexpr int kGameMusic = 6024;
inline constexpr int kGameDesign = 6025;
inline constexpr int kOutsourcing = 6026;
// game_text has a kDesignComesFirst too, at 1014, and a kGamesSold at 446 beside the one at 6029
// here. Keep the namespace on these names, because bringing both namespaces into one scope makes
// the plain names ambiguous.
inline constexpr int kDesignComesFirst = 6027;
inline constexpr int kReleasedOn = 6028;
inline constexpr int kGamesSold = 6029;

// The lottery
inline constexpr int kTicketPrice = 7001;
inline constexpr int kTicketsHeld = 7002;
inline constexpr int kLotteryRules = 7003;
inline constexpr int kOwnNumberPrompt = 7004;
inline constexpr int kTicketCountPrompt = 7005;
inline constexpr int kLastDrawnNumber = 7006;
inline constexpr int kOwnNumberNote = 7007;
inline constexpr int kRandomTicketsNote = 7008;
inline constexpr int kOwnPick = 7009;
// The words for the two ways of picking are at 7009 and 7010, apart from their notes at 7007 and
// 7008, so a note is two rows before its word.
inline constexpr int kRandomPick = 7010;
inline constexpr int kMostTickets = 7011;

// Travel
inline constexpr int kDepart = 7101;
inline constexpr int kTravelRandomPoints = 7102;
inline constexpr int kTravelNote = 7103;
inline constexpr int kVisits = 7104;
inline constexpr int kRouteActive = 7105;
// The active and inactive states are two whole rows, with no shared wording between them, so a
// change to one usually calls for the same change to the other.
inline constexpr int kRouteInactive = 7106;
inline constexpr int kRouteEffectLead = 7107;
inline constexpr int kRouteEffect = 7108;

// Rewards, and the notices of saving by itself
inline constexpr int kAutoShowerTitle = 7201;
// A reward's text is the row after its title, as 7202 is after 7201. The pairs themselves are not
// evenly spaced: two rows on from the first title is 7203, kPointsNeeded, and the next title is at
// 7205. Stepping from reward to reward by arithmetic therefore fails.
inline constexpr int kAutoShowerText = 7202;
inline constexpr int kPointsNeeded = 7203;
inline constexpr int kRewardUnlocked = 7204;
inline constexpr int kAutoExerciseTitle = 7205;
inline constexpr int kAutoExerciseText = 7206;
inline constexpr int kMealPlanTitle = 7207;
inline constexpr int kMealPlanText = 7208;
inline constexpr int kAutoSaveTitle = 7209;
inline constexpr int kAutoSaveText = 7210;
inline constexpr int kRewardOn = 7211;
inline constexpr int kRewardOff = 7212;
// Saving by itself has its own notices here and at 7214, separate from kSaved at 911 and kNotSaved
// at 912. Rewording one pair leaves the other unchanged.
inline constexpr int kAutoSaved = 7213;
inline constexpr int kNotAutoSaved = 7214;
// This pair comes after the notices, away from the other titles and texts, so code that gathers
// the rewards must name it separately.
inline constexpr int kAutoSleepTitle = 7215;
inline constexpr int kAutoSleepText = 7216;

// Messages and the story
inline constexpr int kSpecialEvents = 9001;
inline constexpr int kContacts = 9002;
inline constexpr int kReply = 9003;
inline constexpr int kSurgeryChance = 9004;
inline constexpr int kSurgeryDate = 9005;
inline constexpr int kStress = 9006;
inline constexpr int kStressEndsTheRun = 9007;
inline constexpr int kStressHeading = 9008;
inline constexpr int kMuchCash = 9009;
inline constexpr int kSomeCash = 9010;
inline constexpr int kLittleCash = 9011;
inline constexpr int kMinorIllness = 9012;
inline constexpr int kMajorIllness = 9013;
// Row 9014 has no name here, so the distance from kMinorIllness at 9012 to this row is three and
// not two.
inline constexpr int kBadNews = 9015;
inline constexpr int kFathersMessage = 9016;
inline constexpr int kExplainStress = 9017;
inline constexpr int kGoodNews = 9018;
inline constexpr int kStressAdvice = 9019;
inline constexpr int kIllnessRule = 9020;

// The blind date
inline constexpr int kSuitorName = 9101;
inline constexpr int kSuitorAge = 9102;
inline constexpr int kSuitorHeight = 9103;
inline constexpr int kSuitorIncome = 9104;
inline constexpr int kAddFriend = 9105;
inline constexpr int kCentimetres = 9106;

// Inspiration
inline constexpr int kInspirationRule = 10001;
inline constexpr int kInspirationGainedToday = 10002;
inline constexpr int kInspiration = 10003;
inline constexpr int kTooLittleInspiration = 10004;
inline constexpr int kContestNeedsInspiration = 10005;

// Memory
inline constexpr int kMemoryRule = 11001;

// Bills
inline constexpr int kElectricity = 20000;
// The bills fill 20000 to 20003. In shuo_ming the number 20000 is kPlayingTab, so a bill looked up
// in the help table would bring up a tab's name.
inline constexpr int kWater = 20001;
inline constexpr int kBroadband = 20002;
inline constexpr int kRent = 20003;

// Furniture
inline constexpr int kBedTitle = 20010;
inline constexpr int kToiletTitle = 20011;
inline constexpr int kShowerTitle = 20012;
inline constexpr int kComputerTitle = 20013;
inline constexpr int kDoorTitle = 20014;
inline constexpr int kCarpetTitle = 20015;

// The dock
inline constexpr int kDockWriting = 20020;
// The dock's rows run unbroken from 20020 to 20031, one name for each. If the buttons change
// places, the names can keep their numbers, since a row's number need not follow its position on
// the screen.
inline constexpr int kDockPainting = 20021;
inline constexpr int kDockMusic = 20022;
inline constexpr int kDockProgramming = 20023;
inline constexpr int kDockActivities = 20024;
inline constexpr int kDockMessages = 20025;
inline constexpr int kDockTimeJump = 20026;
inline constexpr int kDockRewards = 20027;
inline constexpr int kDockStatistics = 20028;
inline constexpr int kDockHelp = 20029;
inline constexpr int kDockSave = 20030;
inline constexpr int kDockSettings = 20031;

// The feed
inline constexpr int kNoNewsYet = 20040;

// Food screens
inline constexpr int kStaplesTab = 20100;
inline constexpr int kDrinksTab = 20101;
// The three tabs end here at 20102 and the takeout rows start at 20110, which leaves seven numbers
// between for further tabs.
inline constexpr int kSnacksTab = 20102;
inline constexpr int kTakeoutTitle = 20110;
inline constexpr int kSoldOut = 20111;
inline constexpr int kTakeoutHint = 20112;
inline constexpr int kTakeoutBuy = 20113;
inline constexpr int kFridgeTitle = 20120;
inline constexpr int kEmptyShelf = 20121;
inline constexpr int kFridgeHint = 20122;
inline constexpr int kEat = 20123;
inline constexpr int kThrowAway = 20124;
inline constexpr int kEatingQueueTitle = 20125;

// Actions
inline constexpr int kActionCaptions = 20200;  // plus an animation's index

// The end of a run
inline constexpr int kGameOverTitle = 20220;

// Prompts
inline constexpr int kPromptTitle = 20900;
inline constexpr int kConfirm = 20901;
inline constexpr int kCancel = 20902;
// main_menu_ui has a kGotIt of its own at 304, in another table. A prompt that takes its number
// from there while reading this table would get an unrelated row.
inline constexpr int kGotIt = 20903;

// Career screens
inline constexpr int kWritingTitle = 21001;
inline constexpr int kPaintingTitle = 21002;
inline constexpr int kMusicTitle = 21003;
inline constexpr int kProgrammingTitle = 21004;
inline constexpr int kNoWorks = 21010;
inline constexpr int kNoOffers = 21011;
inline constexpr int kNoHistory = 21012;
inline constexpr int kNothingToPublish = 21013;
// The rows from here on jump by tens between small groups, so a new label can join its group
// without renumbering the next.
inline constexpr int kUpgrade = 21020;
inline constexpr int kDowngrade = 21021;
inline constexpr int kHowUnlockingWorks = 21030;
inline constexpr int kUnlockFirst = 21031;

// Messages
inline constexpr int kChatTitle = 22000;
inline constexpr int kSystemName = 22001;
inline constexpr int kNoLinesYet = 22002;
inline constexpr int kAlreadyFriends = 22003;

// Service screens
inline constexpr int kCoursesTitle = 23000;
inline constexpr int kCoursesNote = 23001;
inline constexpr int kGeneralCoursesTab = 23002;
inline constexpr int kTimeJumpTitle = 23010;
inline constexpr int kNothingLeftToJump = 23011;
inline constexpr int kTravelTitle = 23020;
inline constexpr int kDestinationsTab = 23021;
inline constexpr int kCombinationsTab = 23022;
inline constexpr int kDiscounted = 23023;
inline constexpr int kLotteryTitle = 23030;
// The other words of the lottery are at 7001 to 7011. This row and the title at 23030 are kept
// with the service screens.
inline constexpr int kNoTickets = 23031;
inline constexpr int kActivitiesTitle = 23040;

// The end screen
inline constexpr int kOnlyEnding = 24000;
inline constexpr int kEndingOfSeveral = 24001;
inline constexpr int kSignature = 24002;

// Achievements
inline constexpr int kAchievementsTitle = 24010;
inline constexpr int kAchievementPoints = 24011;
inline constexpr int kAchievementsHint = 24012;

// Help, statistics and rewards
inline constexpr int kHelpTitle = 24020;
inline constexpr int kStatisticsTitle = 24021;
inline constexpr int kRewardsTitle = 24022;

// The developer panel
inline constexpr int kDeveloperPanelTitle = 24100;
// The names from here to kPostMessage are numbers of captions. Changing one alters what is shown
// and not what any action does.
inline constexpr int kAddCash = 24101;
inline constexpr int kTakeCash = 24102;
inline constexpr int kTakeStamina = 24103;
inline constexpr int kPassHours = 24104;
inline constexpr int kAddAttributes = 24105;
inline constexpr int kGrantAbilities = 24106;
inline constexpr int kAddIncome = 24107;
inline constexpr int kAddInspiration = 24108;
inline constexpr int kFallIll = 24109;
inline constexpr int kMessageHint = 24110;
inline constexpr int kPostMessage = 24111;

}  // namespace oneroom::game_ui
