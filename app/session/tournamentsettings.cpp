#include "app/session/tournamentsettings.h"

#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/events/draw.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "storage/settings.h"

#include <QFile>

namespace str::settings {
inline constexpr TStringEntry Referee{0, "Referee"};
inline constexpr TStringEntry QORSupervisor{0, "QOR Supervisor"};
inline constexpr TStringEntry QORReferee{0, "QOR Referee"};
}  // namespace str::settings

namespace {
bool IsFederation(int32_t edition) {
  return edition == edRERUD || edition == edDEZURA || edition == edMVJX || edition == edRUREDI ||
         edition == edZIVOVA || edition == edRURODE;
}

// 00:00 and 23:59 as fractions of a day.
constexpr TDateTime StartOfDay = 0;
constexpr TDateTime EndOfDay = (23 * 60 + 59) / 1440.0;

// The ten values of the men's or women's information record.
void ReadGenderInformation(TSettings& s, const TSettingsContext& c, const QString& gender,
                           const QString& nameKey, TInformationSettings& info) {
  info.TournamentName = s.GetSettingString(nameKey, QString());
  info.TournamentID = s.GetSettingString(QStringLiteral("TournamentID") + gender, QString());
  info.Category = s.GetSettingInteger(QStringLiteral("Category"), 0);
  info.AcceptProRankingDate = s.GetSettingFloat(QStringLiteral("AcceptProRankingDate") + gender, c.Now);
  info.SeedProRankingDate = s.GetSettingFloat(QStringLiteral("SeedProRankingDate") + gender, c.Now);
  info.PrizeMoney = s.GetSettingInteger(QStringLiteral("PrizeMoney") + gender, 0);
  info.Hospitality = s.GetSettingBool(QStringLiteral("Hospitality") + gender, false);
  info.Referee = s.GetSettingString(QStringLiteral("Referee"), QString());
  info.Currency = s.GetSettingString(QStringLiteral("Currency") + gender, QStringLiteral("USD"));
  info.ExchangeRate =
      s.GetSettingCurrency(QStringLiteral("ExchangeRate") + gender, Currency::FromInt(1)).ToDouble();
  info.PrizeMoneyCurrency = s.GetSettingInteger(QStringLiteral("PrizeMoneyCurrency"), 0);
  const QString prefix = gender + QStringLiteral("Si");
  info.MainDrawStart = s.GetSettingFloat(prefix + QStringLiteral("MainDrawStart"), c.Now);
  info.QualDrawStart = s.GetSettingFloat(prefix + QStringLiteral("QualDrawStart"), c.Now);
  info.ResidentTax = s.GetSettingCurrency(QStringLiteral("ResidentTax"), Currency()).ToDouble();
  info.NonResidentTax = s.GetSettingCurrency(QStringLiteral("NonResidentTax"), Currency()).ToDouble();
  info.RefereeTitle = LoadStr(str::settings::QORSupervisor);
}

// The junior editions' one currency for both genders.
void ReadJuniorCurrency(TSettings& s, TTournamentSettingsValues& v) {
  const QString currency = s.GetSettingString(QStringLiteral("CurrencyJunior"), QStringLiteral("USD"));
  const double rate =
      s.GetSettingCurrency(QStringLiteral("ExchangeRateJunior"), Currency::FromInt(1)).ToDouble();
  v.Mens.Currency = v.Womens.Currency = currency;
  v.Mens.ExchangeRate = v.Womens.ExchangeRate = rate;
}

void SetRefereeTitles(TTournamentSettingsValues& v, const QString& title) {
  v.General.RefereeTitle = v.Mens.RefereeTitle = v.Womens.RefereeTitle = title;
}

void ReadEditionOverrides(TSettings& s, const TSettingsContext& c, TTournamentSettingsValues& v) {
  switch (c.Edition) {
    case edDEZURA:
      v.General.TournamentID = s.GetSettingString(QStringLiteral("TournamentIDMens"), QString());
      v.General.Category = s.GetSettingInteger(QStringLiteral("Category"), 0);
      ReadJuniorCurrency(s, v);
      break;
    case edRUREDI:
    case edZIVOVA:
    case edRURODE:
      v.General.TournamentID = s.GetSettingString(QStringLiteral("TournamentIDMens"), QString());
      v.TournamentType = s.GetSettingInteger(QStringLiteral("Category"), 0);
      v.TournamentTypeFromCategory = true;
      if (c.Edition == edRUREDI) {
        v.EntryCategory = s.GetSettingInteger(QStringLiteral("TournamentType"), 1);
        v.EntryCategorySet = true;
      }
      ReadJuniorCurrency(s, v);
      SetRefereeTitles(
          v, LoadStr(c.Edition == edRURODE ? str::settings::QORSupervisor : str::settings::QORReferee));
      if (c.Edition == edRUREDI)
        v.ShowMatchNrsInDraws = true;
      break;
    case edMVJX:
      v.General.TournamentID = s.GetSettingString(QStringLiteral("TournamentIDMens"), QString());
      ReadJuniorCurrency(s, v);
      SetRefereeTitles(v, LoadStr(str::settings::Referee));
      break;
    default:
      break;
  }
}
}  // namespace

int32_t DefaultPointsType(int32_t sport, int32_t organization) {
  if (sport == 1)
    return 400;
  if (sport == 3)
    return 300;
  if (sport == 2)
    return 100;
  if (organization == 17)
    return 10;
  if (organization == 1 || organization == 104)
    return 3;
  return 0;
}

int32_t EditionPointsType(int32_t edition) {
  switch (edition) {
    case edRERUD:
    case edDEZURA:
    case edMVJX:
    case edZIVOVA:
    case edRURODE:
      return 13;
    case edRUREDI:
      return 18;
    default:
      return -1;
  }
}

TTournamentSettingsValues ReadTournamentSettings(TSettings& s, const TSettingsContext& c) {
  TTournamentSettingsValues v;
  const bool federation = IsFederation(c.Edition);
  v.ScoreSheetShow = s.GetSettingInteger(QStringLiteral("ScoreSheetShow"), 0);
  v.UniCode = s.GetSettingString(QStringLiteral("UniCode"), QString());
  // Blanks are no code: two files of blanks alone would share the secrets kept under it.
  if (v.UniCode.trimmed().size() < 10) {
    v.UniCode = MakeUniCode(c.Now, c.TickCount);
    v.UniCodeMade = true;
    s.SetSettingString(QStringLiteral("UniCode"), v.UniCode);
  }
  v.LinkCode = s.GetSettingString(QStringLiteral("LinkCode"), QString());
  v.UseOrderOfPlay = s.GetSettingBool(QStringLiteral("UseOOP"), false) || federation;
  v.DrawFrame = s.GetSettingBool(QStringLiteral("DrawFrame"), false);
  v.EventWidth = s.GetSettingInteger(QStringLiteral("EventWidth"), 100);
  v.General.TournamentName = s.GetSettingString(QStringLiteral("Tournament"), QString());
  v.General.TournamentID = s.GetSettingString(QStringLiteral("TournamentNr"), QString());
  v.AutoUploadResults = s.GetSettingBool(QStringLiteral("AutoUploadResults"), false);
  v.NumResultsPublished = s.GetSettingInteger(QStringLiteral("NumResultsPublished"), 0);
  v.NumDrawsChanged = s.GetSettingInteger(QStringLiteral("NumDrawsChanged"), 0);
  v.TournamentStatus1 = s.GetSettingInteger(QStringLiteral("TournamentStatus1"), 0);
  v.TournamentStatus2 = s.GetSettingInteger(QStringLiteral("TournamentStatus2"), 0);
  v.MatchPointsWon = s.GetSettingInteger(QStringLiteral("MatchPointsWon"), 2);
  v.MatchPointsLost = s.GetSettingInteger(QStringLiteral("MatchPointsLost"), 0);
  v.MatchPointsDraw = s.GetSettingInteger(QStringLiteral("MatchPointsDraw"), 1);
  if (federation) {
    v.MatchPointsWon = s.GetSettingInteger(QStringLiteral("MatchPointsWon"), 1);
    v.MatchPointsLost = s.GetSettingInteger(QStringLiteral("MatchPointsLost"), 0);
    v.MatchPointsDraw = s.GetSettingInteger(QStringLiteral("MatchPointsDraw"), 0);
  }
  v.NoLoserPointsWalkover = s.GetSettingBool(QStringLiteral("NoLoserPointsWalkover"), false);
  v.SetPointsWon1 = s.GetSettingInteger(QStringLiteral("SetPointsWon1"), 3);
  v.SetPointsWon2 = s.GetSettingInteger(QStringLiteral("SetPointsWon2"), 2);
  v.SetPointsWon3 = s.GetSettingInteger(QStringLiteral("SetPointsWon3"), v.SetPointsWon2);
  v.SetPointsLost1 = s.GetSettingInteger(QStringLiteral("SetPointsLost1"), 1);
  v.SetPointsLost2 = s.GetSettingInteger(QStringLiteral("SetPointsLost2"), 0);
  v.SetPointsLost3 = s.GetSettingInteger(QStringLiteral("SetPointsLost3"), v.SetPointsLost2);
  v.SetPointsDraw = s.GetSettingInteger(QStringLiteral("SetPointsDraw"), 1);
  v.PointsType =
      s.GetSettingInteger(QStringLiteral("PointsType"), DefaultPointsType(c.Sport, c.Organization));
  if (EditionPointsType(c.Edition) >= 0)
    v.PointsType = EditionPointsType(c.Edition);
  if (c.Organization == 1 || c.Organization == 104)
    v.PreviousWeekDate = s.GetSettingFloat(QStringLiteral("PreviousWeekDate"), 0);
  v.AverageRating = s.GetSettingInteger(QStringLiteral("AverageRating"), 0);
  v.BestOf = s.GetSettingInteger(QStringLiteral("BestOf"), c.ModelNumSets);
  v.StandingRules = s.GetSettingString(QStringLiteral("StandingRules"), QStringLiteral("1,5,6,7,10"));
  v.ShowMatchNrsInDraws = s.GetSettingBool(QStringLiteral("ShowMatchNrsInDraws"), false);
  v.ShowDurationInDraws = s.GetSettingBool(QStringLiteral("ShowDurationInDraws"), false);
  v.ShowCourtInDraws = s.GetSettingBool(QStringLiteral("ShowCourtInDraws"), false) || c.Sport == 13;
  v.ShowLocationInDraws = s.GetSettingBool(QStringLiteral("ShowLocationInDraws"), false);
  v.PlayerBreakTime = federation ? 0 : s.GetSettingInteger(QStringLiteral("PlayerBreakTime"), 30);
  v.BalanceHomeAway = s.GetSettingBool(QStringLiteral("BalanceHomeAway"), false);
  v.RememberMaxMatches = s.GetSettingBool(QStringLiteral("RememberMaxMatches"), true);
  v.MaxMatchesPerDay = s.GetSettingInteger(QStringLiteral("MaxMatchesPerDay"), 3);
  v.MaxMatchesPerEvent = s.GetSettingInteger(QStringLiteral("MaxMatchesPerEvent"), 2);
  v.EventMaxMatchesPeriod = s.GetSettingInteger(QStringLiteral("EventMaxMatchesPeriod"), 0);
  v.MaxSinglesPerDay = s.GetSettingInteger(QStringLiteral("MaxSinglesPerDay"), 2);
  v.ScheduleMatchDuration = s.GetSettingInteger(QStringLiteral("ScheduleMatchDuration"), 75);
  v.CheckIn = s.GetSettingInteger(QStringLiteral("CheckIn"), (c.Sport == 0 || c.Sport == 15) ? 0 : 1);
  v.FirstCheckIn = s.GetSettingBool(QStringLiteral("FirstCheckIn"), false);
  v.CheckNextMatchWarned = s.GetSettingBool(QStringLiteral("CheckNextMatchWarned"), false);
  v.CheckSwapMatches = s.GetSettingBool(QStringLiteral("CheckSwapMatches"), true);
  if (federation) {
    v.ShowSeedBold = s.GetSettingBool(QStringLiteral("ShowSeedBold"), true);
    v.ShowOfficials = s.GetSettingBool(QStringLiteral("ShowOfficials"), true);
    v.ShowRoundRobinRounds = s.GetSettingBool(QStringLiteral("ShowRoundRobinRounds"), false);
    v.TournamentYear = s.GetSettingInteger(QStringLiteral("TournamentYear"), 0);
    v.ShowWomenFirst = 1;
    v.ShowByeNrs = false;
    v.ShowPartnersAlpha = true;
  } else {
    v.ShowWomenFirst = s.GetSettingInteger(QStringLiteral("ShowWomenFirst"), 2);
    v.ShowSeedBold = s.GetSettingBool(QStringLiteral("ShowSeedBold"), false);
    v.ShowByeNrs = s.GetSettingBool(QStringLiteral("ShowByeNrs"), true);
    v.ShowRoundRobinRounds = s.GetSettingBool(QStringLiteral("ShowRoundRobinRounds"), true);
    v.ShowPartnersAlpha = s.GetSettingBool(QStringLiteral("ShowPartnersAlpha"), true);
    v.OfficialNeutrality = s.GetSettingBool(QStringLiteral("OfficialNeutrality"), false);
    v.CourtAvailability = s.GetSettingInteger(QStringLiteral("CourtAvailability"), 0);
    v.ShowOfficials = false;
    v.TournamentYear = 0;
  }
  v.OOPExtra = s.GetSettingInteger(QStringLiteral("OOPExtra"), 1);
  v.FeeType = s.GetSettingInteger(QStringLiteral("FeeType"), 0);
  v.FeeCalculation = s.GetSettingInteger(QStringLiteral("FeeCalculation"), 0);
  v.Fee1 = s.GetSettingCurrency(QStringLiteral("Fee1"), Currency());
  v.Fee2 = s.GetSettingCurrency(QStringLiteral("Fee2"), Currency());
  v.Fee3 = s.GetSettingCurrency(QStringLiteral("Fee3"), Currency());
  v.JudoCalculationType = s.GetSettingInteger(QStringLiteral("JudoCalculationType"), 0);
  v.JudoCalcWithdrawals = s.GetSettingInteger(QStringLiteral("JudoCalcWithdrawals"), 0);
  v.General.TournamentID = s.GetSettingString(QStringLiteral("TournamentNr"), QString());
  v.Category = s.GetSettingString(QStringLiteral("Category"), QString());
  v.General.Referee = s.GetSettingString(QStringLiteral("Referee"), QString());
  v.General.Director = s.GetSettingString(QStringLiteral("director"), QString());
  if (federation)
    v.Location = s.GetSettingString(QStringLiteral("LocationCity"), QString()) + QStringLiteral(", ") +
                 s.GetSettingString(QStringLiteral("HostNation"), QString());
  else
    v.Location = s.GetSettingString(QStringLiteral("Location"), QString());
  v.TournamentWebsite = s.GetSettingString(QStringLiteral("LocationWebsite"), QString());
  v.City = s.GetSettingString(QStringLiteral("LocationCity"), QString());
  v.Country = s.GetSettingString(QStringLiteral("LocationCountry"), QString());
  v.WeekOf = s.GetSettingFloat(QStringLiteral("WeekOf"), c.Now);
  v.Logo = s.GetSettingMemoFirstLine(QStringLiteral("TournamentLogo"));
  v.DrawBanner = s.GetSettingMemoFirstLine(QStringLiteral("DrawBanner"));
  if (c.Organization == 17)
    v.TournamentSeason = s.GetSettingInteger(QStringLiteral("TournamentSeason"), 0);
  v.TournamentType =
      c.OrganizationUsesTournamentType ? s.GetSettingInteger(QStringLiteral("TournamentType"), 0) : 0;
  QFile logo(c.ProgramFolder + QStringLiteral("drawlogo.jpg"));
  if (logo.open(QIODevice::ReadOnly))
    v.RegionLogo = logo.readAll();
  const bool supervisor = c.Edition == edRERUD || c.Edition == edDEZURA || c.Edition == edRURODE;
  v.General.RefereeTitle = LoadStr(supervisor ? str::settings::QORSupervisor : str::settings::Referee);
  ReadGenderInformation(s, c, QStringLiteral("Mens"), QStringLiteral("TournamentnameMens"), v.Mens);
  ReadGenderInformation(s, c, QStringLiteral("Womens"), QStringLiteral("TournamentNameWomens"), v.Womens);
  ReadEditionOverrides(s, c, v);
  v.DeletedInternetPlayers = s.GetSettingMemo(QStringLiteral("DeletedInternetPlayers"));
  v.MaxTVScheduledMatches = s.GetSettingInteger(QStringLiteral("MaxTVScheduledMatches"), 30);
  v.MaxTVFinishedMatches = s.GetSettingInteger(QStringLiteral("MaxTVFinishedMatches"), 30);
  v.TVScheduledTime1 = s.GetSettingFloat(QStringLiteral("TVScheduledTime1"), StartOfDay);
  v.TVScheduledTime2 = s.GetSettingFloat(QStringLiteral("TVScheduledTime2"), EndOfDay);
  v.TVFinishedTime1 = s.GetSettingFloat(QStringLiteral("TVFinishedTime1"), StartOfDay);
  v.TVFinishedTime2 = s.GetSettingFloat(QStringLiteral("TVFinishedTime2"), EndOfDay);
  v.TVScheduledMatches = s.GetSettingInteger(QStringLiteral("TVScheduledMatches"), 0);
  v.LastPublicationCompleted = s.GetSettingFloat(QStringLiteral("LastPublicationCompleted"), 0);
  v.MaxCoaches = s.GetSettingInteger(QStringLiteral("MaxCoaches"), 5);
  v.PlayersPerCoach = s.GetSettingInteger(QStringLiteral("PlayersPerCoach"), 5);
  v.MCEnabled = s.GetSettingBool(QStringLiteral("MCEnabled"), false);
  v.MCPassword = s.GetSettingString(QStringLiteral("MCPassword"), QString());
  return v;
}

void ApplyTournamentSettings(const TTournamentSettingsValues& v, TTournament& t) {
  t.ScoreSheetInfo = v.ScoreSheetShow;
  t.AutoUploadResults = v.AutoUploadResults;
  t.SetNumResultsAutoPublished(v.NumResultsPublished);
  t.SetNumDrawsChanged(v.NumDrawsChanged);
  t.StatusUpdate1 = v.TournamentStatus1;
  t.StatusUpdate2 = v.TournamentStatus2;
  t.PointsMatchWon = v.MatchPointsWon;
  t.PointsMatchLost = v.MatchPointsLost;
  t.PointsMatchDraw = v.MatchPointsDraw;
  t.NoLoserPointsWalkover = v.NoLoserPointsWalkover;
  t.PointsSetWon1 = v.SetPointsWon1;
  t.PointsSetWon2 = v.SetPointsWon2;
  t.PointsSetWon3 = v.SetPointsWon3;
  t.PointsSetLost1 = v.SetPointsLost1;
  t.PointsSetLost2 = v.SetPointsLost2;
  t.PointsSetLost3 = v.SetPointsLost3;
  t.PointsSetDraw = v.SetPointsDraw;
  t.PointsType = uint16_t(v.PointsType);
  t.PreviousWeekDate = v.PreviousWeekDate;
  t.AverageRating = v.AverageRating;
  t.NumSets = v.BestOf;
  t.SetStandingRules(v.StandingRules);
  t.ShowMatchNrsInDraws = v.ShowMatchNrsInDraws;
  t.ShowDurationInDraws = v.ShowDurationInDraws;
  t.ShowCourtInDraws = v.ShowCourtInDraws;
  t.ShowLocationInDraws = v.ShowLocationInDraws;
  t.PlayerBreakTime = v.PlayerBreakTime;
  t.SetBalanceHomeAway(v.BalanceHomeAway);
  t.RememberMaxMatches = v.RememberMaxMatches;
  t.MaxMatchesPerDay = v.MaxMatchesPerDay;
  t.MaxMatchesPerEventPerDay = v.MaxMatchesPerEvent;
  t.EventMaxMatchesPeriod = v.EventMaxMatchesPeriod;
  t.MaxSinglesPerDay = v.MaxSinglesPerDay;
  t.ScheduleMatchDuration = v.ScheduleMatchDuration;
  t.CheckNextMatchScheduled = false;
  t.CheckInType = v.CheckIn;
  t.ShowFirstCheckIn = v.FirstCheckIn;
  t.CheckNextMatchWarned = v.CheckNextMatchWarned;
  t.CheckSwapMatches = v.CheckSwapMatches;
  t.ShowSeedsBold = v.ShowSeedBold;
  t.ShowOfficials = v.ShowOfficials;
  t.ShowRoundRobinRounds = v.ShowRoundRobinRounds;
  t.TournamentYear = v.TournamentYear;
  t.SetShowWomenFirst(v.ShowWomenFirst);
  t.ShowByeNrs = v.ShowByeNrs;
  t.SetShowPartnersAlpha(v.ShowPartnersAlpha);
  t.OfficialNeutrality = v.OfficialNeutrality;
  t.CourtAvailability = v.CourtAvailability;
  t.OOPExtra = v.OOPExtra;
  t.FeeType = v.FeeType;
  t.FeeCalculation = v.FeeCalculation;
  t.Fee1 = v.Fee1;
  t.Fee2 = v.Fee2;
  t.Fee3 = v.Fee3;
  t.JudoCalculationType = v.JudoCalculationType;
  t.JudoCalculationWithDrawals = v.JudoCalcWithdrawals;
  t.Category = v.Category;
  t.Location = v.Location;
  t.TournamentWebsite = v.TournamentWebsite;
  t.City = v.City;
  t.Country = v.Country;
  t.WeekOf = v.WeekOf;
  t.Logo = v.Logo;
  t.DrawBanner = v.DrawBanner;
  t.TournamentSeason = v.TournamentSeason;
  t.TournamentType = v.TournamentType;
  if (v.EntryCategorySet)
    t.EntryCategory = v.EntryCategory;
  if (!v.RegionLogo.isEmpty())
    t.QORRegionLogo = v.RegionLogo;
  // The information records hold what they have fields for; the rest stays with the window.
  // Their names, referees and titles are what the prints' headers and file names show.
  auto apply = [](TTournamentInformation* record, const TInformationSettings& info, bool genderRecord) {
    if (!record)
      return;
    record->TournamentName = info.TournamentName;
    record->TournamentID = info.TournamentID;
    record->Referee = info.Referee;
    record->RefereeTitle = info.RefereeTitle;
    if (!genderRecord) {
      record->Director = info.Director;
      return;
    }
    record->Category = info.Category;
    record->SetPrizeMoney(info.PrizeMoney);
    record->ExchangeRate = info.ExchangeRate;
    record->SetPrizeMoneyCurrency(info.PrizeMoneyCurrency);
    record->MainDrawStart = info.MainDrawStart;
    record->QualDrawStart = info.QualDrawStart;
  };
  // Read as part of loading: a level without a breakdown table is not reported on every open.
  const TTournamentStates state = t.State;
  t.State = state | tsLoading;
  apply(t.TournamentInformation, v.General, false);
  apply(t.MensInformation, v.Mens, true);
  apply(t.WomensInformation, v.Womens, true);
  t.State = state;
  t.MaxTVScheduledMatches = v.MaxTVScheduledMatches;
  t.MaxTVFinishedMatches = v.MaxTVFinishedMatches;
  t.TVScheduledTime1 = v.TVScheduledTime1;
  t.TVScheduledTime2 = v.TVScheduledTime2;
  t.TVFinishedTime1 = v.TVFinishedTime1;
  t.TVFinishedTime2 = v.TVFinishedTime2;
  t.TVDisplayDays = v.TVScheduledMatches;
  t.PublishedUntil = v.LastPublicationCompleted;
  t.MaxCoaches = v.MaxCoaches;
  t.PlayersPerCoach = v.PlayersPerCoach;
  for (TDraw* draw : t.Draws())
    draw->CalculateRanking();
}
