#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "model/kernel/modelcontext.h"

#include <QByteArray>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>

class QPoint;
class TMailbox;
template <class T>
class TItemList;
class TEntity;
class TClassifyBatch;
class TKorvelTransaction;
class TModelServices;
class TMatchList;
class TPlayerList;
class TEntryList;
class TPlayerEntryFormItemList;
class TRule;
class TRules;
class TStat;
class TStats;
class TSportSetup;
class TTournamentLog;
class TReportColumns;
class TEventStatistics;
class TDailyMatchDatas;
class TEventInfoList;
class TEventWinnerList;
class TPlayerCheckList;

// Every entity kind with a save and a delete hook on the root (OnSave<Kind>, OnDelete<Kind>):
// X(item class, kind). Adding a kind here adds its hooks and the recording sink of the tests.
// clang-format off
#define JX_STORAGE_HOOK_KINDS(X) \
  X(TDraw, Draw) \
  X(TEntry, Entry) \
  X(TEvent, Event) \
  X(TPlayer, Player) \
  X(TPlayer, Team) \
  X(TMatch, Match) \
  X(TSubMatch, SubMatch) \
  X(TLink, Link) \
  X(TCourt, Court) \
  X(TCourtType, CourtType) \
  X(TLocation, Location) \
  X(TClub, Club) \
  X(TDistrict, District) \
  X(TCountry, Country) \
  X(TTournamentDay, TournamentDay) \
  X(TTournamenttime, TournamentTime) \
  X(TOfficial, Official) \
  X(TOfficialfunction, OfficialFunction) \
  X(TMatchOfficial, MatchOfficial) \
  X(TAvailability, Availability) \
  X(TNote, Note) \
  X(TPlayerLevel, PlayerLevel) \
  X(TIncome, Income) \
  X(TPayment, Payment) \
  X(TTeamPlayer, TeamPlayer) \
  X(TOrderOfPlay, OrderOfPlay) \
  X(TOrderOfPlayItem, OrderOfPlayItem) \
  X(TCodeViolation, CodeViolation) \
  X(TWithDrawal, Withdrawal) \
  X(TMatchWarning, MatchWarning) \
  X(TReplacement, Replacement) \
  X(TTournamentMessage, TournamentMessage) \
  X(TMessageMatch, MessageMatch) \
  X(TMailTemplate, MailTemplate) \
  X(TLeague, League) \
  X(TEventSubMatch, EventSubMatch) \
  X(TFixtureTemplate, FixtureTemplate) \
  X(TFixtureTemplateItem, FixtureTemplateItem) \
  X(TFixture, Fixture) \
  X(TFixtureItem, FixtureItem) \
  X(TEntryFormItem, EntryFormItem) \
  X(TPlayerEntryFormItem, PlayerEntryFormItem) \
  X(TScoringFormat, ScoringFormat) \
  X(TLeagueScoringFormat, LeagueScoringFormat) \
  X(TLeagueScoringFormatItem, LeagueScoringFormatItem) \
  X(TDrawFormat, DrawFormat) \
  X(TDrawFormatItem, DrawFormatItem) \
  X(TSeedingRule, SeedingRule) \
  X(TSeedingRuleItem, SeedingRuleItem) \
  X(TRankingCategory, RankingCategory) \
  X(TRankingEntry, RankingEntry) \
  X(TRatingSection, RatingSection) \
  X(TRatingEntry, RatingEntry) \
  X(TPlayerLevelEntry, PlayerLevelEntry) \
  X(TPlayerZRP, PlayerZRP) \
  X(TPlayerUTR, PlayerUTR) \
  X(TEventPrizeMoney, EventPrizeMoney) \
  X(TPlayerPrizeMoney, PlayerPrizeMoney) \
  X(TTournamentFile, TournamentFile) \
  X(TTournamentInformation, TournamentInformation) \
  X(TTournamentSchedule, TournamentSchedule) \
  X(TStage, Stage) \
  X(TStageEntry, StageEntry) \
  X(TEventSchedule, EventSchedule) \
  X(TEventScheduleItem, EventScheduleItem) \
  X(TEventScheduleBlock, EventScheduleBlock) \
  X(TEventPart, EventPart) \
  X(TOnlineEntry, OnlineEntry) \
  X(TParaClass, ParaClass)
// clang-format on

// The owned collections in the order Create makes them: X(collection class, property).
// clang-format off
#define JX_TOURNAMENT_COLLECTIONS(X) \
  X(TEntries, Entries) \
  X(TOnlineEntries, OnlineEntries) \
  X(TLinks, Links) \
  X(TMatches, Matches) \
  X(TSubMatches, SubMatches) \
  X(TClubs, Clubs) \
  X(TDistricts, Districts) \
  X(TCountries, Countries) \
  X(TCountries, Counties) \
  X(TPlayers, Players) \
  X(TPlayerLevels, PlayerLevels) \
  X(TParaClasses, ParaClasses) \
  X(TEventPrizeMoneys, EventPrizeMoneys) \
  X(TPlayerPrizeMoneys, PlayerPrizeMoneys) \
  X(TPlayers, Teams) \
  X(TTeamPlayers, TeamPlayers) \
  X(TEvents, Events) \
  X(TStages, Stages) \
  X(TStageEntries, StageEntries) \
  X(TLeagues, Leagues) \
  X(TDraws, Draws) \
  X(TCourts, Courts) \
  X(TCourtTypes, CourtTypes) \
  X(TLocations, Locations) \
  X(TOfficials, Officials) \
  X(TNotes, Notes) \
  X(TScoringFormats, ScoringFormats) \
  X(TLeagueScoringFormats, LeagueScoringFormats) \
  X(TLeagueScoringFormatItems, LeagueScoringFormatItems) \
  X(TDrawFormatItems, DrawFormatItems) \
  X(TDrawFormats, DrawFormats) \
  X(TSeedingRuleItems, SeedingRuleItems) \
  X(TSeedingRules, SeedingRules) \
  X(TLocationCapacities, LocationCapacities) \
  X(TEventSubMatches, EventSubMatches) \
  X(TEntryFormItems, EntryFormItems) \
  X(TPlayerEntryFormItems, PlayerEntryFormItems) \
  X(TFixtureTemplates, FixtureTemplates) \
  X(TFixtureTemplateItems, FixtureTemplateItems) \
  X(TFixtures, Fixtures) \
  X(TFixtureItems, FixtureItems) \
  X(TOfficialFunctions, OfficialFunctions) \
  X(TMatchOfficials, MatchOfficials) \
  X(TCodeViolations, CodeViolations) \
  X(TWithdrawals, Withdrawals) \
  X(TTournamentFiles, TournamentFiles) \
  X(TMatchWarnings, MatchWarnings) \
  X(TMailTemplates, MailTemplates) \
  X(TTournamentDays, TournamentDays) \
  X(TAvailabilities, Availabilities) \
  X(TOrderOfPlays, OrderOfPlays) \
  X(TOrderOfPlayItems, OrderOfPlayItems) \
  X(TEventSchedules, EventSchedules) \
  X(TEventScheduleItems, EventScheduleItems) \
  X(TEventScheduleBlocks, EventScheduleBlocks) \
  X(TEventParts, EventParts) \
  X(TTournamentSchedules, TournamentSchedules) \
  X(TPayments, Payments) \
  X(TRankingEntries, RankingEntries) \
  X(TRankingCategories, RankingCategories) \
  X(TRatingSections, RatingSections) \
  X(TPlayerLevelEntries, PlayerLevelEntries) \
  X(TRatingEntries, RatingEntries) \
  X(TTournamentInformations, TournamentInformations) \
  X(TMessageMatches, MessageMatches) \
  X(TTournamentMessages, TournamentMessages) \
  X(TReplacements, Replacements) \
  X(TIncomes, Incomes) \
  X(TIncomes, Expenses)
// clang-format on

#define JX_DECLARE_CLASS(Class, Name) class Class;
JX_STORAGE_HOOK_KINDS(JX_DECLARE_CLASS)
JX_TOURNAMENT_COLLECTIONS(JX_DECLARE_CLASS)
#undef JX_DECLARE_CLASS
class TSubMatch;
class TTournament;

template <class T>
using TEntityEvent = std::function<void(T*)>;
using TNotifyEvent = std::function<void(TTournament*)>;
using TTournamentEvent = std::function<void()>;
using TTournamentValueEvent = std::function<void(int32_t valueId)>;
using TTournamentLogEvent =
    std::function<void(int32_t actionGroup, int32_t action, const QString& log, int32_t data)>;
using TMatchEvent = TEntityEvent<TMatch>;
using TDrawEvent = TEntityEvent<TDraw>;
using TMatchListEvent = std::function<void(TMatchList*)>;
using TUpdateMatchListEvent = TMatchListEvent;
using TSelectEntryEvent = std::function<void(TMatch*, TItemList<TStageEntry>& stageEntries,
                                             TItemList<TStageEntry>& allEntries, TItemList<TLink>& links)>;
using TDrawTemplateEvent = std::function<void(TDraw*, QStringList& drawTemplate)>;

enum TTournamentState { tsClosed = 1, tsOpen = 2, tsLoading = 4 };
Q_DECLARE_FLAGS(TTournamentStates, TTournamentState)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTournamentStates)

enum TTournamentType : int32_t { ttRacquet, ttRacquetLeague, ttTeamSport };

// The root of the in-memory tournament: the settings, one owning collection per entity kind,
// the derived match lists, the bulk-save queue and classification batch, and the hooks
// through which the model reaches storage, the user interface and the upload queue.
// One instance lives while the program runs; opening a file fills it, closing empties it.
class TTournament {
 public:
  TTournament();
  ~TTournament();
  TTournament(const TTournament&) = delete;
  TTournament& operator=(const TTournament&) = delete;

  // Empties the tournament: every collection and list, both queues and every reference the
  // root holds; settings, catalogues and hooks stay.
  void Clear();

  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate() { --FUpdateCount; }
  bool IsUpdating() const { return FUpdateCount > 0; }

  // Records a change that may need a new publication (counting rules by edition and code).
  void UpdateStatus(int32_t code, TMatch* match);
  void UpdateStatus(int32_t code, TSubMatch* subMatch);
  void UpdateStatus(int32_t code, TDraw* draw);
  void ResetStatus();

  // ---- collections -------------------------------------------------------------------
#define JX_ACCESSOR(Class, Name) \
  Class& Name() const {          \
    return *F##Name;             \
  }
  JX_TOURNAMENT_COLLECTIONS(JX_ACCESSOR)
#undef JX_ACCESSOR

  TMatchList& ScheduledMatches() const {
    return *FScheduledMatches;
  }
  TMatchList& UnscheduledMatches() const {
    return *FUnscheduledMatches;
  }
  TMatchList& FinishedMatches() const {
    return *FFinishedMatches;
  }
  TMatchList& FilteredScheduledMatches() const {
    return *FFilteredScheduledMatches;
  }
  TMatchList& FilteredUnscheduledMatches() const {
    return *FFilteredUnscheduledMatches;
  }
  TMatchList& FilteredFinishedMatches() const {
    return *FFilteredFinishedMatches;
  }
  TPlayerList& PlayersList() const {
    return *FPlayersList;
  }
  TPlayerList& TeamsList() const {
    return *FTeamsList;
  }

  TKorvelTransaction& Transaction() const {
    return *FKorvelTransaction;
  }
  TClassifyBatch& ClassifyBatch() const {
    return *FClassifyBatch;
  }
  // The detail lines of the activity-log record being prepared.
  TTournamentLog& TournamentLog() const {
    return *FTournamentLog;
  }

  // ---- model context and the services of later parts ------------------------------------
  TModelContext& Context() {
    return FContext;
  }
  const TModelContext& Context() const {
    return FContext;
  }
  TModelServices& Services() const {
    return *FServices;
  }
  // Null restores the services that do nothing.
  void SetServices(TModelServices* services);

  // Files a saved match into the derived lists, or defers it while the batch is open.
  void ClassifyMatch(TMatch* match);
  void ClassifyMatches(const TMatchList& matches);

  // Called by every Delete just before the entity is freed: the root forgets every
  // reference it holds to it, then OnEntityDeleting lets the upload queue drop it.
  void EntityDeleting(TEntity* entity);

  // ---- sport set-up and standings rules (sportsetup.cpp) ------------------------------------
  // The catalogues of every standings rule and column, filled once at creation.
  TRules& Rules() const;
  TStats& Stats() const;
  // The sport's rules in the order they apply, and the columns of standings tables.
  TItemList<TRule>& RuleList() const;
  TItemList<TStat>& StatList() const;
  TItemList<TStat>& SwissStatList() const;
  void InitRules();
  void InitStats();
  // Sets the sport with its scoring defaults, rule and column lists, then fires OnChangeSport.
  void InitSport(int32_t sport, TTournamentType tournamentType);
  void InitEntryStatus();
  // Stores the comma text of rule ids in StandingRules and activates those rules in order.
  void SetStandingRules(const QString& value);

  // ---- state and counters ------------------------------------------------------------
  TTournamentStates State;
  bool Active = false;
  TDateTime PublishedUntil = 0;
  int32_t StatusUpdate1 = 0;
  int32_t StatusUpdate2 = 0;
  bool AutoUploadResults = false;

  int32_t NumDrawsChanged() const {
    return FNumDrawsChanged;
  }
  void SetNumDrawsChanged(int32_t value);
  int32_t NumResultsAutoPublished() const {
    return FNumResultsAutoPublished.load();
  }
  // May be called from the upload thread: the value is stored at once and the user
  // interface hears of it on the main thread.
  void SetNumResultsAutoPublished(int32_t value);

  TLocation* LocationFilter() const {
    return FLocationFilter;
  }
  TCourt* CourtFilter() const {
    return FCourtFilter;
  }
  TDraw* DrawFilter() const {
    return FDrawFilter;
  }
  // A changed location or court filter rebuilds the filtered lists; the draw filter
  // rebuilds them on every set.
  void SetLocationFilter(TLocation* value);
  void SetCourtFilter(TCourt* value);
  void SetDrawFilter(TDraw* value);

  // References into TournamentInformations, valid until the next Clear.
  TTournamentInformation* TournamentInformation = nullptr;
  TTournamentInformation* MensInformation = nullptr;
  TTournamentInformation* WomensInformation = nullptr;

  // ---- sport, organization, identity -------------------------------------------------
  int32_t Sport() const {
    return FSport;
  }
  // Also mirrored into the program context, which the rest of the program reads.
  void SetSport(int32_t value);
  int32_t Organization() const {
    return FOrganization;
  }
  void SetOrganization(int32_t value);
  // Rebuilds the organization profile for the current organization and sport and takes
  // over the tournament properties the profile sets.
  void InitOrganization();

  int32_t TournamentType = ttRacquet;
  QString OrganizationName;
  int32_t EntryCategory = 0, TournamentSeason = 0, TournamentYear = 0, Region = 0;
  TDateTime WeekOf = 0, PreviousWeekDate = 0;
  QString Category, Location, City, Country;
  QString Website, TournamentWebsite, ReportAppTitle, PictureDir, Logo, DrawBanner, DrawNationalLogo;
  QByteArray LogoPicture, QORRegionLogo;  // picture bytes; decoding belongs to the views
  QString ClubName, PointsName;

  // ---- points and standings ------------------------------------------------------------
  int32_t PointsMatchWon = 3, PointsMatchLost = 0, PointsMatchDraw = 1;
  bool NoLoserPointsWalkover = false;
  int32_t BonusPointsWon = 0, BonusPointsDraw = 0, BonusPointsLost = 0;
  int32_t BonusPointsRubbersWon = 0, BonusPointsRubbersDraw = 0, BonusPointsRubbersLost = 0;
  int32_t ShootoutBonus = 0;
  bool EnableBonusMatchSelection = false;
  int32_t PointsBonusSubMatchWon = 0, PointsBonusSubMatchDraw = 0, PointsBonusSubMatchLost = 0;
  int32_t PointsSetWon1 = 2, PointsSetWon2 = 2, PointsSetWon3 = 2;
  int32_t PointsSetLost1 = 0, PointsSetLost2 = 0, PointsSetLost3 = 0, PointsSetDraw = 1;
  int32_t MatchPointsDifferenceWon[8] = {};   // MatchPointsDifferenceWon1..8
  int32_t MatchPointsDifferenceLost[8] = {};  // MatchPointsDifferenceLost1..8
  int32_t MatchPointsDifferenceDraw = 0;
  int32_t SetsDifferenceWon1 = 0, SetsDifferenceWon2 = 0, SetsDifferenceWon3 = 0;
  int32_t SetsDifferenceDraw = 0;
  int32_t SetsDifferenceLost1 = 0, SetsDifferenceLost2 = 0, SetsDifferenceLost3 = 0;
  int32_t PointsSubMatchWon = 2, PointsSubMatchLost = 0, PointsSubMatchDraw = 1;
  uint16_t PointsType = 0, SubPointsType = 0;
  QString StandingRules;  // its setter belongs to the standings rules
  int32_t AverageRating = 0;
  int32_t JudoCalculationType = 0, JudoCalculationWithDrawals = 0;
  int32_t NumSets = 5;
  int32_t DefaultScore = 0;
  std::set<uint8_t> MainStatus, QualStatus;

  // ---- display and naming ----------------------------------------------------------------
  int32_t PlayerNameFormat = 0, LastNameFormat = 0, FirstNameFormat = 0;
  int32_t ShowWomenFirst = 0;     // SetShowWomenFirst reorders the pairs and rubbers
  bool ShowPartnersAlpha = true;  // SetShowPartnersAlpha likewise
  bool Show0_0 = false;
  bool ShowMatchNrsInDraws = false, ShowRoundRobinRounds = false, ShowDurationInDraws = false,
       ShowCourtInDraws = false, ShowLocationInDraws = false, ShowSeedsBold = false, ShowByeNrs = false,
       ShowOfficials = false, ShowPlayerOrder = false, ShowReportMemberID = false, ShowForeignID = false,
       ShowFirstCheckIn = false;
  bool BalanceHomeAway = false;  // SetBalanceHomeAway renumbers the round robins
  int32_t OOPExtra = 1;
  int32_t ScoreSheetInfo = 0;
  int32_t CheckInType = 0;

  // ---- rankings, levels, ratings ---------------------------------------------------------
  bool UseDoublesLevel = true, UseMixedLevel = false;
  bool UseDoublesRanking = true, UseMixedRanking = false, UseGenderLessRanking = false,
       UseJuniorRanking = false, UseJuniorDoublesRanking = false, UseSeniorRanking = false,
       UseSeniorDoublesRanking = false, UseSeniorMixedRanking = false;
  bool UseDoublesRating = true, UseMixedRating = false, RatingLowToHigh = false;
  bool UseMixedPoints = false, UseBackNr = false;

  // ---- scheduling limits -------------------------------------------------------------------
  int32_t PlayerBreakTime = 30;
  bool RememberMaxMatches = false;
  int32_t MaxMatchesPerDay = 0, MaxMatchesPerEventPerDay = 0, MaxSinglesPerDay = 0, EventMaxMatchesPeriod = 0;
  int32_t ScheduleMatchDuration = 0;
  bool CheckNextMatchScheduled = false, CheckNextMatchWarned = false, CheckSwapMatches = false;
  int32_t CourtAvailability = 0;
  bool OfficialNeutrality = false;
  int32_t MaxCoaches = 5, PlayersPerCoach = 5;

  // ---- fees, TV display ----------------------------------------------------------------------
  int32_t FeeType = 0, FeeCalculation = 0;
  Currency Fee1, Fee2, Fee3;
  int32_t MaxTVScheduledMatches = 0, MaxTVFinishedMatches = 0;
  TDateTime TVScheduledTime1 = 0, TVScheduledTime2 = 0, TVFinishedTime1 = 0, TVFinishedTime2 = 0;
  int32_t TVDisplayDays = 0;

  // ---- hooks: storage --------------------------------------------------------------------
#define JX_HOOKS(Class, Kind)       \
  TEntityEvent<Class> OnSave##Kind; \
  TEntityEvent<Class> OnDelete##Kind;
  JX_STORAGE_HOOK_KINDS(JX_HOOKS)
#undef JX_HOOKS
  TTournamentEvent OnCommitTransaction;
  TTournamentEvent OnBeginTransaction;  // nothing in the model fires it
  TTournamentLogEvent OnSaveTournamentLog;
  TMatchListEvent OnSaveMatchList;
  // Fired by every delete just before the entity is freed (the upload queue drops it).
  TEntityEvent<TEntity> OnEntityDeleting;

  // ---- hooks: user interface -----------------------------------------------------------------
  TMatchEvent OnPlanEvent, OnShowMatch, OnShowMatchInDraw, OnShowOOPMatch, OnMatchProperties,
      OnReplacePartner;
  TSelectEntryEvent OnSelectEntry, OnSelectConsolationEntry;
  TEntityEvent<TEntry> OnEntryProperties;
  TEntityEvent<TStageEntry> OnStageEntryProperties;
  TEntityEvent<TOrderOfPlayItem> OnOOPCellProperties, OnOOPMatchProperties, OnOOPSubMatchProperties;
  TDrawEvent OnInvalidateDraw;
  TEntityEvent<TEvent> OnEventStatusChanged;
  TUpdateMatchListEvent OnUpdateMatchList;
  TTournamentEvent OnTournamentStatusChanged;
  TTournamentValueEvent OnTournamentValueChanged;
  TDrawTemplateEvent OnReadDrawTemplate;
  TNotifyEvent OnChangeSport;
  // ---- links between draws: a Yes/No question; true only for Yes (none installed: No) ----
  std::function<bool(const QString& question)> OnConfirm;

  // ---- hooks: upload -------------------------------------------------------------------------
  TMatchEvent OnUploadMatch;
  TEntityEvent<TSubMatch> OnUploadSubMatch;
  TEntityEvent<TCourt> OnUploadCourt;
  TEntityEvent<TLocation> OnUploadLocation;

  // ---- match classification and match queries (matchclassification.cpp) -----------------
  // Rebuilds the scheduled, unscheduled and finished lists and their filtered twins.
  void ClassifyAllMatches();
  void RefilterMatchLists();
  // Files one match now (ClassifyMatch defers to the batch): off every list it is on, then
  // into its class's list at its place, so no list is sorted again as a whole.
  void FileMatch(TMatch* match);
  // Files the matches of the list in one pass, then sorts each changed list.
  void FileMatches(const TMatchList& matches);
  void SetBalanceHomeAway(bool value);
  // A changed partner order reorders what is loaded already: switched on, every pair of
  // Entries in alphabetical order; women or men first, every mixed pair and every rubber.
  // Switching off reorders nothing.
  void SetShowPartnersAlpha(bool value);
  void SetShowWomenFirst(int32_t value);
  // Each empties the list first and fills it as its name says.
  void GetNotScheduleMatches(TMatchList& list) const;
  void GetMatchesPerDay(const TTournamentDay* day, TMatchList& list) const;
  // Real matches planned on the slot's day and time, to the millisecond; none for no slot.
  void GetMatchesPerTime(const TTournamenttime* slot, TMatchList& list) const;
  void GetMatchesPerEvent(const TEvent* event, TMatchList& list) const;
  void GetMatchesPerLocation(const TLocation* location, TMatchList& list) const;
  void MakePressOverview(TMatchList& list) const;
  // Empties the first-match records of every player and team, then has each listed player
  // (only those with an e-mail address when emailOnly) make its own, marking the players
  // warned when asked.
  void MakeFirstMatchList(const TPlayerList& players, bool setWarnedStatus, bool emailOnly);
  // Empties every player's first-match records and refills them for the listed players with
  // the scheduled matches they were not yet warned of, in the scheduled order.
  void MakeNotWarnedList(const TPlayerList& players);

  // ---- age groups of entrants (tournamentages.cpp) ------------------------------------------
  // The dates of the first and the last tournament day; 0 without days.
  TDateTime FirstTournamentDate() const;
  TDateTime LastTournamentDate() const;
  // The first day's text and, with several days, " - " and the last day's; empty without days.
  QString PlayingDates() const;
  // 12, 14, 16, 18, 21, then 30 to 90 in steps of five; 0 for ages in no group.
  int32_t CalcEntryAgeGroup(int32_t gender, TDateTime dateOfBirth) const;

  // ---- entry fees (tournamentfees.cpp) -------------------------------------------------------
  // An entry counts when every entry pays (FeeCalculation 0) or it stands in a draw. Fee
  // type 0: each counted entry pays its event's fee; 1: Fee1, Fee2, then Fee3 for each further.
  Currency CalculateEntryFee(const TEntryList& entries) const;
  // The entry fee plus the fees of the entry-form answers.
  Currency CalculateFee(const TEntryList& entries, const TPlayerEntryFormItemList& items) const;

  // ---- statistics, information lists and report columns (tournamentstatistics.cpp) ---------
  // The standard entry columns, filled at creation with the edition then in force.
  TReportColumns& EntryColumns() const {
    return *FEntryColumns;
  }
  // Match durations (or shuttles) by round: main-draw stages, and every other stage.
  TEventStatistics& EventStatisticsM() const {
    return *FEventStatisticsM;
  }
  TEventStatistics& EventStatisticsQ() const {
    return *FEventStatisticsQ;
  }
  TDailyMatchDatas& DailyMatchDatas() const {
    return *FDailyMatchDatas;
  }
  TEventInfoList& EventInfoList() const {
    return *FEventInfoList;
  }
  TPlayerCheckList& PlayerCheckList() const {
    return *FPlayerCheckList;
  }
  // Type 1 sums match durations in minutes, any other type the shuttles used.
  void MakeEventStatistics(int32_t statisticsType);
  void MakeDailyMatchDataList();
  void MakeEventInfoList();
  // Appends the winners (and with `semis` places 3 and 4) of every event's last stage, and
  // of its consolation draws as asked; the list is not emptied first.
  void MakeEventWinnerList(TEventWinnerList& list, bool semis, bool consolationWinners,
                           bool consolationRunnersUp);
  // The information record that applies to the event (or, without one, to the tournament).
  TTournamentInformation* EventTournamentInformation(const TEvent* event) const;
  // Empties the list and fills it with the players of the teams of the draw, each once.
  void GetTennisKidsPlayers(const TDraw* draw, TPlayerList& players) const;

  // ---- the day x time-slot grid and court availability (tournamentday.cpp, courtavailability.cpp)
  // (slot index, day index) of a date-time; -1 for no such day, or no slot at exactly that
  // time (midnight is none); both -1 for 0.
  QPoint DateTimeToXY(TDateTime dateTime) const;

 private:
  void NotifyValueChanged(int32_t valueId);
  // Drops the rows of the information and check lists that point at the entity.
  void ForgetInDerivedLists(const TEntity* entity);

#define JX_MEMBER(Class, Name) std::unique_ptr<Class> F##Name;
  JX_TOURNAMENT_COLLECTIONS(JX_MEMBER)
#undef JX_MEMBER
  std::unique_ptr<TMatchList> FScheduledMatches, FUnscheduledMatches, FFinishedMatches,
      FFilteredScheduledMatches, FFilteredUnscheduledMatches, FFilteredFinishedMatches;
  std::unique_ptr<TPlayerList> FPlayersList, FTeamsList;
  std::unique_ptr<TClassifyBatch> FClassifyBatch;
  std::unique_ptr<TKorvelTransaction> FKorvelTransaction;
  std::unique_ptr<TTournamentLog> FTournamentLog;
  std::unique_ptr<TMailbox> FToMainThread;  // notifications posted by other threads; they die with it

  std::unique_ptr<TSportSetup> FSportSetup;
  std::unique_ptr<TReportColumns> FEntryColumns;
  std::unique_ptr<TEventStatistics> FEventStatisticsM, FEventStatisticsQ;
  std::unique_ptr<TDailyMatchDatas> FDailyMatchDatas;
  std::unique_ptr<TEventInfoList> FEventInfoList;
  std::unique_ptr<TPlayerCheckList> FPlayerCheckList;
  TModelContext FContext;
  TModelServices* FServices;
  int32_t FUpdateCount = 0;
  int32_t FSport = 0;
  int32_t FOrganization = 0;
  int32_t FNumDrawsChanged = 0;
  std::atomic<int32_t> FNumResultsAutoPublished{0};
  TLocation* FLocationFilter = nullptr;
  TCourt* FCourtFilter = nullptr;
  TDraw* FDrawFilter = nullptr;
  // Match classification: which of the six derived lists each match was filed into.
  std::unordered_map<const TEntity*, uint8_t> FFiledLists;
};
