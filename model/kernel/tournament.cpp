#include "model/kernel/tournament.h"

#include "model/vocabulary/organization.h"

#include "foundation/mailbox.h"
#include "foundation/programcontext.h"
#include "model/information/dailymatchdata.h"
#include "model/information/eventinfo.h"
#include "model/information/eventstatistic.h"
#include "model/information/playercheck.h"
#include "model/information/reportcolumn.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/modelservices.h"
#include "model/matches/classifybatch.h"
#include "model/matches/matchlist.h"
#include "model/messages/tournamentlog.h"
#include "model/vocabulary/sportsetup.h"

#include <QCoreApplication>
#include <QThread>

namespace {
TModelServices NoServices;
}  // namespace

TTournament::TTournament() : FToMainThread(std::make_unique<TMailbox>()), FServices(&NoServices) {
#define JX_CREATE(Class, Name) F##Name = std::make_unique<Class>(this);
  JX_TOURNAMENT_COLLECTIONS(JX_CREATE)
#undef JX_CREATE
  FScheduledMatches = std::make_unique<TMatchList>(msTimeMatchOrder);
  FUnscheduledMatches = std::make_unique<TMatchList>();
  FFinishedMatches = std::make_unique<TMatchList>();
  FFilteredScheduledMatches = std::make_unique<TMatchList>(msTimeMatchOrder);
  FFilteredUnscheduledMatches = std::make_unique<TMatchList>();
  FFilteredFinishedMatches = std::make_unique<TMatchList>();
  FPlayersList = std::make_unique<TPlayerList>();
  FTeamsList = std::make_unique<TPlayerList>();
  FClassifyBatch = std::make_unique<TClassifyBatch>(*this);
  FKorvelTransaction = std::make_unique<TKorvelTransaction>(*this);
  FTournamentLog = std::make_unique<TTournamentLog>();
  FSportSetup = std::make_unique<TSportSetup>();
  FEntryColumns = std::make_unique<TReportColumns>(this);
  FEventStatisticsM = std::make_unique<TEventStatistics>();
  FEventStatisticsQ = std::make_unique<TEventStatistics>();
  FDailyMatchDatas = std::make_unique<TDailyMatchDatas>();
  FEventInfoList = std::make_unique<TEventInfoList>();
  FPlayerCheckList = std::make_unique<TPlayerCheckList>();
  InitRules();
  InitStats();
  FEntryColumns->InitEntryColumns();
}

// Lists and queues go before the collections whose items they point at.
TTournament::~TTournament() {
  FKorvelTransaction.reset();
  FClassifyBatch.reset();
}

void TTournament::Clear() {
  // Queued and derived references first, so no step below can reach a freed item.
  FKorvelTransaction->Reset();
  FClassifyBatch->Reset();
  for (TMatchList* list :
       {FFilteredScheduledMatches.get(), FFilteredUnscheduledMatches.get(), FFilteredFinishedMatches.get(),
        FScheduledMatches.get(), FUnscheduledMatches.get(), FFinishedMatches.get()})
    list->Clear();
  FPlayersList->Clear();
  FTeamsList->Clear();
  FEventStatisticsM->Clear();
  FEventStatisticsQ->Clear();
  FDailyMatchDatas->Clear();
  FEventInfoList->Clear();
  FPlayerCheckList->Clear();
  FFiledLists.clear();
  FLocationFilter = nullptr;
  FCourtFilter = nullptr;
  FDrawFilter = nullptr;
  TournamentInformation = nullptr;
  MensInformation = nullptr;
  WomensInformation = nullptr;

  TCollectionBase* const order[] = {FTournamentSchedules.get(),
                                    FPlayerLevelEntries.get(),
                                    FRatingEntries.get(),
                                    FRatingSections.get(),
                                    FRankingEntries.get(),
                                    FRankingCategories.get(),
                                    FPayments.get(),
                                    FCodeViolations.get(),
                                    FWithdrawals.get(),
                                    FReplacements.get(),
                                    FStageEntries.get(),
                                    FEntries.get(),
                                    FOnlineEntries.get(),
                                    FLinks.get(),
                                    FMatchWarnings.get(),
                                    FMatches.get(),
                                    FSubMatches.get(),
                                    FClubs.get(),
                                    FDistricts.get(),
                                    FCountries.get(),
                                    FEventSubMatches.get(),
                                    FPlayerEntryFormItems.get(),
                                    FEntryFormItems.get(),
                                    FCounties.get(),
                                    FTeamPlayers.get(),
                                    FTeams.get(),
                                    FPlayers.get(),
                                    FPlayerLevels.get(),
                                    FParaClasses.get(),
                                    FEventPrizeMoneys.get(),
                                    FPlayerPrizeMoneys.get(),
                                    FStages.get(),
                                    FEvents.get(),
                                    FLeagueScoringFormatItems.get(),
                                    FLeagueScoringFormats.get(),
                                    FScoringFormats.get(),
                                    FDrawFormatItems.get(),
                                    FDrawFormats.get(),
                                    FSeedingRuleItems.get(),
                                    FSeedingRules.get(),
                                    FDraws.get(),
                                    FCourts.get(),
                                    FCourtTypes.get(),
                                    FLocations.get(),
                                    FOfficials.get(),
                                    FOfficialFunctions.get(),
                                    FMatchOfficials.get(),
                                    FLocationCapacities.get(),
                                    FTournamentDays.get(),
                                    FOrderOfPlays.get(),
                                    FOrderOfPlayItems.get(),
                                    FEventSchedules.get(),
                                    FEventParts.get(),
                                    FEventScheduleBlocks.get(),
                                    FEventScheduleItems.get(),
                                    FTournamentMessages.get(),
                                    FMessageMatches.get(),
                                    FNotes.get(),
                                    FLeagues.get(),
                                    FFixtureTemplates.get(),
                                    FFixtureTemplateItems.get(),
                                    FFixtures.get(),
                                    FFixtureItems.get(),
                                    FTournamentFiles.get(),
                                    FMailTemplates.get(),
                                    FAvailabilities.get(),
                                    FIncomes.get(),
                                    FExpenses.get(),
                                    FTournamentInformations.get()};
  for (TCollectionBase* collection : order)
    collection->Clear();
  ResetStatus();
}

void TTournament::SetServices(TModelServices* services) {
  FServices = services ? services : &NoServices;
}

void TTournament::ClassifyMatch(TMatch* match) {
  if (!match)
    return;
  if (FClassifyBatch->InTransaction()) {
    FClassifyBatch->MatchListSave.Add(match);
    return;
  }
  FServices->ClassifyMatch(*this, match);
}

void TTournament::ClassifyMatches(const TMatchList& matches) {
  FServices->ClassifyMatches(*this, matches);
}

void TTournament::EntityDeleting(TEntity* entity) {
  FFiledLists.erase(entity);
  if (FLocationFilter == entity)
    FLocationFilter = nullptr;
  if (FCourtFilter == entity)
    FCourtFilter = nullptr;
  if (FDrawFilter == entity)
    FDrawFilter = nullptr;
  if (TournamentInformation == entity)
    TournamentInformation = nullptr;
  if (MensInformation == entity)
    MensInformation = nullptr;
  if (WomensInformation == entity)
    WomensInformation = nullptr;
  ForgetInDerivedLists(entity);
  // Final places outlive the positions they were taken from until the next calculation.
  if (auto* entry = dynamic_cast<TEntry*>(entity))
    for (TDraw* draw : Draws())
      draw->DrawFinalPositionList.RemoveEntry(entry);
  // The clubs' home and away counters name days until they are built again.
  if (auto* day = dynamic_cast<TTournamentDay*>(entity))
    for (TClub* club : Clubs())
      if (TDayHomeAwayCounter* counter = club->DayHomeAwayCounters().ItemByDay(day))
        club->DayHomeAwayCounters().Remove(counter);
  if (OnEntityDeleting)
    OnEntityDeleting(entity);
}

void TTournament::UpdateStatus(int32_t code, TMatch* match) {
  if (FUpdateCount > 0)
    return;
  if (FContext.Edition() == edRERUD) {
    if (match) {
      TDateTime playTime = match->PlayTime();
      if ((code == 31 || code == 32) && match->WinnerTo())
        playTime = match->WinnerTo()->PlayTime();
      const int64_t published = static_cast<int64_t>(PublishedUntil);
      const int64_t played = static_cast<int64_t>(playTime);
      if (published > 0 && played > 0 && published >= played) {
        switch (code) {
          case 21:
          case 31:
          case 32:
          case 91:
          case 93:
          case 103:
          case 104:
            ++StatusUpdate1;
            break;
          case 22:
          case 90:
          case 92:
          case 101:
          case 102:
          case 105:
            ++StatusUpdate2;
            break;
          default:
            break;
        }
      }
    }
  } else if (code == 202) {
    ++StatusUpdate1;
  }
  if (!IsUpdating() && OnTournamentStatusChanged)
    OnTournamentStatusChanged();
}

void TTournament::UpdateStatus(int32_t /*code*/, TSubMatch* /*subMatch*/) {
  if (FUpdateCount > 0)
    return;
  if (OnTournamentStatusChanged)
    OnTournamentStatusChanged();
}

void TTournament::UpdateStatus(int32_t code, TDraw* /*draw*/) {
  if (FUpdateCount > 0)
    return;
  if (FContext.Edition() != edRERUD && code == 201)
    SetNumDrawsChanged(FNumDrawsChanged + 1);
  if (!IsUpdating() && OnTournamentStatusChanged)
    OnTournamentStatusChanged();
}

void TTournament::ResetStatus() {
  StatusUpdate1 = 0;
  StatusUpdate2 = 0;
  if (!IsUpdating() && OnTournamentStatusChanged)
    OnTournamentStatusChanged();
}

void TTournament::SetNumDrawsChanged(int32_t value) {
  FNumDrawsChanged = value;
  NotifyValueChanged(2);
}

void TTournament::SetNumResultsAutoPublished(int32_t value) {
  FNumResultsAutoPublished.store(value);
  QCoreApplication* app = QCoreApplication::instance();
  if (app && QThread::currentThread() != FToMainThread->Thread()) {
    // The posted call dies with the mailbox if the tournament goes first.
    FToMainThread->Post([this] { NotifyValueChanged(1); });
    return;
  }
  NotifyValueChanged(1);
}

void TTournament::NotifyValueChanged(int32_t valueId) {
  if (State.testFlag(tsOpen) && !IsUpdating() && OnTournamentValueChanged)
    OnTournamentValueChanged(valueId);
}

void TTournament::SetSport(int32_t value) {
  FSport = value;
  Program().Sport = value;
}

void TTournament::SetOrganization(int32_t value) {
  FOrganization = value;
  Program().Organization = value;
}

void TTournament::InitOrganization() {
  Program().Organization = FOrganization;
  Program().Sport = FSport;
  ::InitOrganization();
  const TOrganizationTournamentProperties& p = OrganizationTournamentProperties();
  Website = p.Website;
  OrganizationName = p.OrganizationName;
  UseGenderLessRanking = p.UseGenderLessRanking;
  // An empty value keeps the tournament's own choice.
  auto take = [](bool& field, const std::optional<bool>& value) {
    if (value)
      field = *value;
  };
  take(UseBackNr, p.UseBackNr);
  take(UseMixedLevel, p.UseMixedLevel);
  take(UseMixedRanking, p.UseMixedRanking);
  take(UseMixedRating, p.UseMixedRating);
  take(UseMixedPoints, p.UseMixedPoints);
  take(UseJuniorRanking, p.UseJuniorRanking);
  take(UseJuniorDoublesRanking, p.UseJuniorDoublesRanking);
  take(UseSeniorRanking, p.UseSeniorRanking);
  take(UseSeniorDoublesRanking, p.UseSeniorDoublesRanking);
  take(UseSeniorMixedRanking, p.UseSeniorMixedRanking);
  take(UseDoublesRanking, p.UseDoublesRanking);
  take(UseDoublesRating, p.UseDoublesRating);
  take(UseDoublesLevel, p.UseDoublesLevel);
  take(RatingLowToHigh, p.RatingLowToHigh);
}
