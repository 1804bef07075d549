#include "storage/opentournament.h"

#include "foundation/programcontext.h"
#include "foundation/utilities.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "storage/clubtables.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/drawtables.h"
#include "storage/entrytables.h"
#include "storage/eventtables.h"
#include "storage/federationfixups.h"
#include "storage/formattables.h"
#include "storage/informationtables.h"
#include "storage/leaguescoringtables.h"
#include "storage/leveltables.h"
#include "storage/locationtables.h"
#include "storage/messagetables.h"
#include "storage/orderofplaytables.h"
#include "storage/paymenttables.h"
#include "storage/playertable.h"
#include "storage/savepoint.h"
#include "storage/schema.h"
#include "storage/sectionrows.h"
#include "storage/settings.h"
#include "storage/teamtables.h"
#include "storage/tournamentdaytables.h"
#include "storage/usagelog.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <memory>

namespace str::storage {
inline constexpr TStringEntry UnknownError{0, "Unknown Error"};
}

namespace {
// The availability sections differ by object type only.
template <int32_t ObjectType>
void LoadAvailabilitySection(TDM& dm, TTournament& tournament) {
  LoadAvailabilities(dm, tournament, ObjectType);
}
}  // namespace

TOpenSections::TOpenSections() {
  using S = TOpenSection;
  auto& l = FLoaders;
  l[size_t(S::ScoringFormat)] = LoadScoringFormats;
  l[size_t(S::LeagueScoringFormat)] = LoadLeagueScoringFormats;
  l[size_t(S::LeagueScoringFormatItem)] = LoadLeagueScoringFormatItems;
  l[size_t(S::TournamentInformation)] = LoadTournamentInformations;
  l[size_t(S::Location)] = LoadLocations;
  l[size_t(S::CourtType)] = LoadCourtTypes;
  l[size_t(S::Court)] = LoadCourts;
  l[size_t(S::EntryFormItem)] = LoadEntryFormItems;
  l[size_t(S::CourtAvailability)] = LoadAvailabilitySection<aoCourt>;
  l[size_t(S::TournamentDay)] = LoadTournamentDays;
  l[size_t(S::TournamentTime)] = LoadTournamentTimes;
  l[size_t(S::District)] = LoadDistricts;
  l[size_t(S::Club)] = LoadClubs;
  l[size_t(S::PlayerLevel)] = LoadPlayerLevels;
  l[size_t(S::FederationFixUp)] = RunFederationFixUp;
  l[size_t(S::ParaClass)] = LoadParaClasses;
  l[size_t(S::Official)] = LoadOfficials;
  l[size_t(S::OfficialFunction)] = LoadOfficialFunctions;
  l[size_t(S::Player)] = LoadPlayers;
  l[size_t(S::TeamPlayer)] = LoadTeamPlayers;
  l[size_t(S::PlayerAvailability)] = LoadAvailabilitySection<aoPlayer>;
  l[size_t(S::DrawFormat)] = LoadDrawFormats;
  l[size_t(S::DrawFormatItem)] = LoadDrawFormatItems;
  l[size_t(S::SeedingRule)] = LoadSeedingRules;
  l[size_t(S::SeedingRuleItem)] = LoadSeedingRuleItems;
  l[size_t(S::League)] = LoadLeagues;
  l[size_t(S::Event)] = LoadEvents;
  l[size_t(S::EventSubMatch)] = LoadEventSubMatches;
  l[size_t(S::Stage)] = LoadStages;
  l[size_t(S::EventAvailability)] = LoadAvailabilitySection<aoEvent>;
  l[size_t(S::EventPrizeMoney)] = LoadEventPrizeMoneys;
  l[size_t(S::FixtureTemplate)] = LoadFixtureTemplates;
  l[size_t(S::FixtureTemplateItem)] = LoadFixtureTemplateItems;
  l[size_t(S::Fixture)] = LoadFixtures;
  l[size_t(S::FixtureItem)] = LoadFixtureItems;
  l[size_t(S::Entry)] = LoadEntries;
  l[size_t(S::StageEntry)] = LoadStageEntries;
  l[size_t(S::OnlineEntry)] = LoadOnlineEntries;
  l[size_t(S::PlayerEntryFormItem)] = LoadPlayerEntryFormItems;
  l[size_t(S::Payment)] = LoadPayments;
  l[size_t(S::PlayerLevelEntry)] = LoadPlayerLevelEntries;
  l[size_t(S::PlayerRatingEntry)] = LoadRatingEntries;
  l[size_t(S::RankingCategory)] = LoadRankingCategories;
  l[size_t(S::RankingEntry)] = LoadRankingEntries;
  l[size_t(S::PlayerZRP)] = LoadPlayerZRPs;
  l[size_t(S::PlayerUTR)] = LoadPlayerUTRs;
  l[size_t(S::Link)] = LoadLinkSection;
  l[size_t(S::Draw)] = LoadDrawSection;
  l[size_t(S::SubMatch)] = LoadSubMatches;
  l[size_t(S::CourtMatch)] = LoadCourtMatches;
  l[size_t(S::MatchOfficial)] = LoadMatchOfficials;
  l[size_t(S::LinkSourceDraw)] = LoadLinkSourceDrawSection;
  l[size_t(S::Notes)] = LoadNotes;
  l[size_t(S::Income)] = LoadIncomes;
  l[size_t(S::OrderOfPlay)] = LoadOrdersOfPlay;
  l[size_t(S::OrderOfPlayItem)] = LoadOrderOfPlayItems;
  l[size_t(S::PlayerPrizeMoney)] = LoadPlayerPrizeMoneys;
  l[size_t(S::CodeViolation)] = LoadCodeViolations;
  l[size_t(S::Withdrawal)] = LoadWithdrawals;
  l[size_t(S::Message)] = LoadMessages;
  l[size_t(S::MessageMatch)] = LoadMessageMatches;
  l[size_t(S::MatchWarning)] = LoadMatchWarnings;
  l[size_t(S::Replacement)] = LoadReplacementSection;
  l[size_t(S::RatingSection)] = LoadRatingSections;
  l[size_t(S::Files)] = LoadTournamentFiles;
  l[size_t(S::MailTemplate)] = LoadMailTemplates;
  l[size_t(S::TournamentSchedule)] = LoadTournamentSchedules;
  l[size_t(S::EventSchedule)] = LoadEventSchedules;
  l[size_t(S::EventScheduleBlock)] = LoadEventScheduleBlocks;
  l[size_t(S::EventScheduleItem)] = LoadEventScheduleItems;
  l[size_t(S::EventPart)] = LoadEventParts;
  l[size_t(S::EventBlock)] = LoadEventBlocks;
}

namespace {
bool IsQOREdition() {
  const int edition = Edition();
  return edition == edRERUD || edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA ||
         edition == edRURODE;
}

// Matches without a code get one; written in one bulk commit that writes codes only, also
// when a save fails on the way.
void GiveMatchCodes(TTournament& tournament) {
  TKorvelTransaction& transaction = tournament.Transaction();
  transaction.BeginTransaction();
  try {
    for (TMatch* match : tournament.Matches())
      if (match->Code.isEmpty()) {
        match->Code = NewGuidString();
        match->Save();
      }
  } catch (...) {
    transaction.SetMatchListType(mltCode);
    transaction.Commit();
    throw;
  }
  transaction.SetMatchListType(mltCode);
  transaction.Commit();
}

void RunTail(TTournament& tournament) {
  TMatchList all;
  for (TMatch* match : tournament.Matches())
    all.Add(match);
  tournament.ClassifyMatches(all);
  if (IsQOREdition())
    GiveMatchCodes(tournament);
  for (TEvent* event : tournament.Events()) {
    event->Draws().Sort();
    event->Stages().Sort();
    event->Stages().CheckDisplayOrder();
    event->UpdateStatus();
  }
}

// The sections from 62 on are judo's only.
bool RunsSection(TOpenSection section, const TTournament& tournament) {
  if (section >= TOpenSection::EventSchedule && section <= TOpenSection::EventPart)
    return tournament.Sport() == 13;
  return true;
}
}  // namespace

int32_t TDM::OpenTournament(TTournament& tournament, int32_t attempt) {
  int32_t result = 0;
  tournament.BeginUpdate();
  QString message;
  try {
    InitDefaultCounties(tournament);
    InitDefaultCountries(tournament);
    // A usage-log failure never stops the opening.
    StoreUsageLog(*this);
    for (int32_t i = 0; i < int32_t(TOpenSection::Count); ++i) {
      const auto section = TOpenSection(i);
      if (OpenSections[section] && RunsSection(section, tournament))
        OpenSections[section](*this, tournament);
    }
  } catch (const SQLite::Exception& e) {
    result = attempt == 1 ? -1 : -2;
    message = QString::fromUtf8(e.what());
  } catch (const EDatabaseError& e) {
    result = attempt == 1 ? -1 : -2;
    message = e.Message();
  } catch (const Exception& e) {
    result = -2;
    message = e.Message();
  } catch (const std::exception& e) {
    result = -2;
    message = QString::fromUtf8(e.what());
  } catch (...) {
    result = -2;
    message = LoadStr(str::storage::UnknownError);
  }
  tournament.EndUpdate();
  FLoadFailure = message;
  if (result == -2 && OnMessage)
    OnMessage(message);
  if (result != 0)
    return result;
  RunTail(tournament);
  return 0;
}

int32_t TDM::LoadTournament(TTournament& tournament) {
  tournament.Clear();
  InstallTransactionHooks(tournament);
  VersionAtOpening = FSettings->GetSettingInteger(QStringLiteral("Version"), 0);
  if (const QString refusal = OpeningRefusal(); !refusal.isEmpty()) {
    if (OnMessage)
      OnMessage(refusal);
    return -2;
  }
  // Everything the opening writes (the structure update, the usage log, the repairs of the
  // sections, the tail's codes and display orders) is kept only when the whole load succeeds:
  // a file that fails to open is left exactly as it was.
  std::unique_ptr<TSavepoint> savepoint;
  try {
    savepoint = std::make_unique<TSavepoint>(Connection(), "opening");
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  TSavepoint& opening = *savepoint;
  int32_t result = 0;
  try {
    UpdateStructure(&tournament);
    // A data step may have put rows into the model (the standard ranking categories): the
    // load reads everything from the file.
    if (FDataMigrated)
      tournament.Clear();
    result = OpenTournament(tournament, 1);
  } catch (...) {
    opening.Rollback();
    throw;
  }
  if (result == -1) {
    // The structure is complete already, so the retry after an update has nothing to add: the
    // database's failure ends the opening.
    result = -2;
    if (OnMessage)
      OnMessage(FLoadFailure);
  }
  if (result != 0) {
    opening.Rollback();
    return result;
  }
  try {
    // After a successful load, within the opening's transaction like every other repair.
    if (NeedsKNLTBCleanUp(tournament))
      KNLTBCleanUp(*this, tournament);
    opening.Release();
  } catch (const SQLite::Exception& e) {
    opening.Rollback();
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  if (FDataMigrated) {
    // One compaction after the upgrade is kept. A failure here loses nothing: the upgrade is
    // written already and the file merely stays larger than it needs to be.
    FDatabase->tryExec("VACUUM");
    FDataMigrated = false;
  }
  return 0;
}
