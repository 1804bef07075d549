#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TSettings;
class TTournament;

// The values of one information record (general, men's or women's) as the settings give them.
struct TInformationSettings {
  QString TournamentName;
  QString TournamentID;
  int32_t Category = 0;
  TDateTime AcceptProRankingDate = 0;
  TDateTime SeedProRankingDate = 0;
  int32_t PrizeMoney = 0;
  bool Hospitality = false;
  QString Referee;
  QString Director;
  QString RefereeTitle;
  QString Currency;
  double ExchangeRate = 1;
  int32_t PrizeMoneyCurrency = 0;
  TDateTime MainDrawStart = 0;
  TDateTime QualDrawStart = 0;
  double ResidentTax = 0;
  double NonResidentTax = 0;
};

// Everything the opening reads from the file's settings, with the defaults and overrides of the
// running edition, sport and organization applied. The values the model has a place for go to
// the tournament (Apply); the window keeps the rest.
struct TTournamentSettingsValues {
  int32_t ScoreSheetShow = 0;
  QString UniCode;
  bool UniCodeMade = false;  // the stored code was shorter than 10 characters
  QString LinkCode;
  bool UseOrderOfPlay = false;
  bool DrawFrame = false;
  int32_t EventWidth = 100;
  bool AutoUploadResults = false;
  int32_t NumResultsPublished = 0;
  int32_t NumDrawsChanged = 0;
  int32_t TournamentStatus1 = 0;
  int32_t TournamentStatus2 = 0;
  int32_t MatchPointsWon = 2, MatchPointsLost = 0, MatchPointsDraw = 1;
  bool NoLoserPointsWalkover = false;
  int32_t SetPointsWon1 = 3, SetPointsWon2 = 2, SetPointsWon3 = 2;
  int32_t SetPointsLost1 = 1, SetPointsLost2 = 0, SetPointsLost3 = 0;
  int32_t SetPointsDraw = 1;
  int32_t PointsType = 0;
  TDateTime PreviousWeekDate = 0;
  int32_t AverageRating = 0;
  int32_t BestOf = 0;
  QString StandingRules;
  bool ShowMatchNrsInDraws = false, ShowDurationInDraws = false, ShowCourtInDraws = false,
       ShowLocationInDraws = false;
  int32_t PlayerBreakTime = 30;
  bool BalanceHomeAway = false;
  bool RememberMaxMatches = true;
  int32_t MaxMatchesPerDay = 3, MaxMatchesPerEvent = 2, EventMaxMatchesPeriod = 0, MaxSinglesPerDay = 2;
  int32_t ScheduleMatchDuration = 75;
  int32_t CheckIn = 1;
  bool FirstCheckIn = false, CheckNextMatchWarned = false, CheckSwapMatches = true;
  bool ShowSeedBold = false, ShowOfficials = false, ShowRoundRobinRounds = false;
  int32_t TournamentYear = 0;
  int32_t ShowWomenFirst = 2;
  bool ShowByeNrs = true, ShowPartnersAlpha = true, OfficialNeutrality = false;
  int32_t CourtAvailability = 0;
  int32_t OOPExtra = 1;
  int32_t FeeType = 0, FeeCalculation = 0;
  Currency Fee1, Fee2, Fee3;
  int32_t JudoCalculationType = 0, JudoCalcWithdrawals = 0;
  QString Category;
  QString Location, TournamentWebsite, City, Country;
  TDateTime WeekOf = 0;
  QString Logo, DrawBanner;
  int32_t TournamentSeason = 0;
  int32_t TournamentType = 0;
  int32_t EntryCategory = 0;
  bool EntryCategorySet = false;
  bool TournamentTypeFromCategory = false;
  QByteArray RegionLogo;  // "drawlogo.jpg" beside the program, when there is one
  TInformationSettings General, Mens, Womens;
  QStringList DeletedInternetPlayers;
  int32_t MaxTVScheduledMatches = 30, MaxTVFinishedMatches = 30;
  TDateTime TVScheduledTime1 = 0, TVScheduledTime2 = 0, TVFinishedTime1 = 0, TVFinishedTime2 = 0;
  int32_t TVScheduledMatches = 0;
  TDateTime LastPublicationCompleted = 0;
  int32_t MaxCoaches = 5, PlayersPerCoach = 5;
  bool MCEnabled = false;
  QString MCPassword;
};

// What the reading depends on besides the file.
struct TSettingsContext {
  int32_t Edition = 0;
  int32_t Sport = 0;
  int32_t Organization = 0;
  bool OrganizationUsesTournamentType = false;
  int32_t ModelNumSets = 5;  // the default of "BestOf"
  TDateTime Now = 0;
  uint32_t TickCount = 0;  // milliseconds; its last four digits end a new "UniCode"
  QString ProgramFolder;   // with a final separator; "drawlogo.jpg" is looked for there
};

// Reads the settings in their order. A "UniCode" shorter than 10 characters is made anew and
// written back; nothing else is written.
TTournamentSettingsValues ReadTournamentSettings(TSettings& settings, const TSettingsContext& context);

// The default of "PointsType" before a stored value, and the value the edition forces (-1: none).
int32_t DefaultPointsType(int32_t sport, int32_t organization);
int32_t EditionPointsType(int32_t edition);

// Puts the values the model holds into the tournament (its setters where it has them).
void ApplyTournamentSettings(const TTournamentSettingsValues& values, TTournament& tournament);
