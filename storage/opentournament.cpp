#include "storage/opentournament.h"

#include "foundation/programcontext.h"
#include "foundation/utilities.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/drawtables.h"
#include "storage/entrytables.h"
#include "storage/eventtables.h"
#include "storage/formattables.h"
#include "storage/playertable.h"
#include "storage/savepoint.h"
#include "storage/schema.h"
#include "storage/sectionrows.h"
#include "storage/settings.h"
#include "storage/teamtables.h"
#include "storage/usagelog.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <memory>

namespace str::storage {
inline constexpr TStringEntry UnknownError{0, "Unknown Error"};
}

// ---- sections of tables that other parts of the storage read -----------------------------------
void LoadTournamentInformationSection(TDM&, TTournament&) {}
void LoadLocationSection(TDM&, TTournament&) {}
void LoadCourtTypeSection(TDM&, TTournament&) {}
void LoadCourtSection(TDM&, TTournament&) {}
void LoadEntryFormItemSection(TDM&, TTournament&) {}
void LoadCourtAvailabilitySection(TDM&, TTournament&) {}
void LoadTournamentDaySection(TDM&, TTournament&) {}
void LoadTournamentTimeSection(TDM&, TTournament&) {}
void LoadDistrictSection(TDM&, TTournament&) {}
void LoadClubSection(TDM&, TTournament&) {}
void LoadPlayerLevelSection(TDM&, TTournament&) {}
void RunFederationFixUp(TDM&, TTournament&) {}
void LoadParaClassSection(TDM&, TTournament&) {}
void LoadOfficialSection(TDM&, TTournament&) {}
void LoadOfficialFunctionSection(TDM&, TTournament&) {}
void LoadPlayerSection(TDM& dm, TTournament& tournament) {
  LoadPlayers(dm, tournament);
}
void LoadPlayerAvailabilitySection(TDM&, TTournament&) {}
void LoadEventAvailabilitySection(TDM&, TTournament&) {}
void LoadPlayerEntryFormItemSection(TDM&, TTournament&) {}
void LoadPaymentSection(TDM&, TTournament&) {}
void LoadPlayerLevelEntrySection(TDM&, TTournament&) {}
void LoadPlayerRatingEntrySection(TDM&, TTournament&) {}
void LoadRankingCategorySection(TDM&, TTournament&) {}
void LoadRankingEntrySection(TDM&, TTournament&) {}
void LoadPlayerZRPSection(TDM&, TTournament&) {}
void LoadPlayerUTRSection(TDM&, TTournament&) {}
void LoadCourtMatchSection(TDM&, TTournament&) {}
void LoadNotesSection(TDM&, TTournament&) {}
void LoadIncomeSection(TDM&, TTournament&) {}
void LoadOrderOfPlaySection(TDM&, TTournament&) {}
void LoadOrderOfPlayItemSection(TDM&, TTournament&) {}
void LoadPlayerPrizeMoneySection(TDM&, TTournament&) {}
void LoadCodeViolationSection(TDM&, TTournament&) {}
void LoadMessageSection(TDM&, TTournament&) {}
void LoadMessageMatchSection(TDM&, TTournament&) {}
void LoadMatchWarningSection(TDM&, TTournament&) {}
void LoadRatingSectionSection(TDM&, TTournament&) {}
void LoadFilesSection(TDM&, TTournament&) {}
void LoadMailTemplateSection(TDM&, TTournament&) {}
void LoadTournamentScheduleSection(TDM&, TTournament&) {}
void LoadEventScheduleSection(TDM&, TTournament&) {}
void LoadEventScheduleBlockSection(TDM&, TTournament&) {}
void LoadEventScheduleItemSection(TDM&, TTournament&) {}
void LoadEventPartSection(TDM&, TTournament&) {}

TOpenSections::TOpenSections() {
  using S = TOpenSection;
  auto& l = FLoaders;
  l[size_t(S::ScoringFormat)] = LoadScoringFormats;
  l[size_t(S::TournamentInformation)] = LoadTournamentInformationSection;
  l[size_t(S::Location)] = LoadLocationSection;
  l[size_t(S::CourtType)] = LoadCourtTypeSection;
  l[size_t(S::Court)] = LoadCourtSection;
  l[size_t(S::EntryFormItem)] = LoadEntryFormItemSection;
  l[size_t(S::CourtAvailability)] = LoadCourtAvailabilitySection;
  l[size_t(S::TournamentDay)] = LoadTournamentDaySection;
  l[size_t(S::TournamentTime)] = LoadTournamentTimeSection;
  l[size_t(S::District)] = LoadDistrictSection;
  l[size_t(S::Club)] = LoadClubSection;
  l[size_t(S::PlayerLevel)] = LoadPlayerLevelSection;
  l[size_t(S::FederationFixUp)] = RunFederationFixUp;
  l[size_t(S::ParaClass)] = LoadParaClassSection;
  l[size_t(S::Official)] = LoadOfficialSection;
  l[size_t(S::OfficialFunction)] = LoadOfficialFunctionSection;
  l[size_t(S::Player)] = LoadPlayerSection;
  l[size_t(S::TeamPlayer)] = LoadTeamPlayers;
  l[size_t(S::PlayerAvailability)] = LoadPlayerAvailabilitySection;
  l[size_t(S::DrawFormat)] = LoadDrawFormats;
  // read with the draw formats
  l[size_t(S::SeedingRule)] = LoadSeedingRules;
  // read with the seeding rules
  l[size_t(S::League)] = LoadLeagues;
  l[size_t(S::Event)] = LoadEvents;
  l[size_t(S::EventSubMatch)] = LoadEventSubMatches;
  l[size_t(S::Stage)] = LoadStages;
  l[size_t(S::EventAvailability)] = LoadEventAvailabilitySection;
  l[size_t(S::EventPrizeMoney)] = LoadEventPrizeMoneys;
  l[size_t(S::FixtureTemplate)] = LoadFixtures;
  // read with the fixtures
  // read with the fixtures
  // read with the fixtures
  l[size_t(S::Entry)] = LoadEntries;
  l[size_t(S::StageEntry)] = LoadStageEntries;
  l[size_t(S::OnlineEntry)] = LoadOnlineEntries;
  l[size_t(S::PlayerEntryFormItem)] = LoadPlayerEntryFormItemSection;
  l[size_t(S::Payment)] = LoadPaymentSection;
  l[size_t(S::PlayerLevelEntry)] = LoadPlayerLevelEntrySection;
  l[size_t(S::PlayerRatingEntry)] = LoadPlayerRatingEntrySection;
  l[size_t(S::RankingCategory)] = LoadRankingCategorySection;
  l[size_t(S::RankingEntry)] = LoadRankingEntrySection;
  l[size_t(S::PlayerZRP)] = LoadPlayerZRPSection;
  l[size_t(S::PlayerUTR)] = LoadPlayerUTRSection;
  l[size_t(S::Link)] = LoadLinkSection;
  l[size_t(S::Draw)] = LoadDrawSection;
  l[size_t(S::SubMatch)] = LoadSubMatches;
  l[size_t(S::CourtMatch)] = LoadCourtMatchSection;
  l[size_t(S::LinkSourceDraw)] = LoadLinkSourceDrawSection;
  l[size_t(S::Notes)] = LoadNotesSection;
  l[size_t(S::Income)] = LoadIncomeSection;
  l[size_t(S::OrderOfPlay)] = LoadOrderOfPlaySection;
  l[size_t(S::OrderOfPlayItem)] = LoadOrderOfPlayItemSection;
  l[size_t(S::PlayerPrizeMoney)] = LoadPlayerPrizeMoneySection;
  l[size_t(S::CodeViolation)] = LoadCodeViolationSection;
  l[size_t(S::Withdrawal)] = LoadWithdrawals;
  l[size_t(S::Message)] = LoadMessageSection;
  l[size_t(S::MessageMatch)] = LoadMessageMatchSection;
  l[size_t(S::MatchWarning)] = LoadMatchWarningSection;
  l[size_t(S::Replacement)] = LoadReplacementSection;
  l[size_t(S::RatingSection)] = LoadRatingSectionSection;
  l[size_t(S::Files)] = LoadFilesSection;
  l[size_t(S::MailTemplate)] = LoadMailTemplateSection;
  l[size_t(S::TournamentSchedule)] = LoadTournamentScheduleSection;
  l[size_t(S::EventSchedule)] = LoadEventScheduleSection;
  l[size_t(S::EventScheduleBlock)] = LoadEventScheduleBlockSection;
  l[size_t(S::EventScheduleItem)] = LoadEventScheduleItemSection;
  l[size_t(S::EventPart)] = LoadEventPartSection;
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
    UpdateStructure();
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
    opening.Release();
  } catch (const SQLite::Exception& e) {
    opening.Rollback();
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  return 0;
}
