#include "reports/lists/printstatusform.h"

#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "reports/engine/reportrunner.h"
#include "reports/lists/qrwalkovers.h"
#include "reports/lists/qrwithdrawn.h"

#include <unordered_set>

namespace {
constexpr int32_t kOwnStatusesOrganization = 31;
constexpr int32_t kTennis = 0;
constexpr int32_t kBadminton = 2;
}  // namespace

TPrintStatusForm::TPrintStatusForm(TStatusListKind kind, TTournament& tournament, IReportRunner& runner)
    : Kind(kind), FTournament(tournament), FRunner(runner) {
  lvStatus = kind == TStatusListKind::Walkovers ? WalkoverStatuses(tournament.Organization())
                                                : WithdrawnStatuses(tournament.Sport());
}

std::vector<TPrintStatusForm::TStatusItem> TPrintStatusForm::WalkoverStatuses(int32_t organization) {
  namespace t = str::printstatus;
  if (organization == kOwnStatusesOrganization)
    return {{LoadStr(t::WalkoverShort), 1}, {LoadStr(t::Retired), 2},   {LoadStr(t::Withdrawal), 12},
            {LoadStr(t::Defaulted), 8},     {LoadStr(t::Abandoned), 7}, {LoadStr(t::NotPlayed), 9},
            {LoadStr(t::NoShow), 13}};
  return {{LoadStr(t::Walkovers), 1}, {LoadStr(t::Retired), 2}, {LoadStr(t::Disqualified), 3}};
}

std::vector<TPrintStatusForm::TStatusItem> TPrintStatusForm::WithdrawnStatuses(int32_t sport) {
  namespace t = str::printstatus;
  std::vector<TStatusItem> items;
  if (sport == kTennis)
    items.push_back({LoadStr(t::DirectAcceptance), 4});
  items.push_back({LoadStr(t::WildCard), 1});
  items.push_back({LoadStr(t::LuckyLoser), 2});
  items.push_back({LoadStr(t::Qualifier), 3});
  items.push_back({LoadStr(t::Withdrawn), 109});
  if (sport == kBadminton)
    for (const TStatusItem& item : std::vector<TStatusItem>{{LoadStr(t::Substitution), 105},
                                                            {LoadStr(t::PromotedMain), 104},
                                                            {LoadStr(t::PromotedReserves), 106},
                                                            {LoadStr(t::PromotedQualifying), 107},
                                                            {LoadStr(t::DidNotShow), 108},
                                                            {LoadStr(t::ForcedWithdrawal), 110}})
      items.push_back(item);
  if (sport == kTennis)
    items.push_back({LoadStr(t::QualifyingAcceptance), 5});
  return items;
}

int32_t TPrintStatusForm::CountedScoreStatus(int32_t scoreStatus) {
  return scoreStatus == 6 || scoreStatus == 15 ? 1 : scoreStatus;
}

bool TPrintStatusForm::IsTicked(int32_t code) const {
  for (const TStatusItem& item : lvStatus)
    if (item.Checked && item.Code == code)
      return true;
  return false;
}

std::vector<TMatch*> TPrintStatusForm::CollectMatches() const {
  TMatchList list;
  for (TMatch* match : FTournament.FinishedMatches())
    if (IsTicked(CountedScoreStatus(match->ScoreStatus())))
      list.Add(match);
  list.SortEventDrawTime();
  return list.Data();
}

std::vector<TStageEntry*> TPrintStatusForm::CollectStageEntries() const {
  std::vector<TStageEntry*> list;
  std::unordered_set<const TStageEntry*> taken;
  for (const TEvent* event : FTournament.Events())
    for (const TStage* stage : event->Stages())
      for (TStageEntry* stageEntry : stage->StageEntries())
        if (IsTicked(stageEntry->Status) && taken.insert(stageEntry).second)
          list.push_back(stageEntry);
  return list;
}

void TPrintStatusForm::Ok() {
  if (Kind == TStatusListKind::Walkovers) {
    const std::vector<TMatch*> matches = CollectMatches();
    TqrWalkovers report;
    report.Init(&matches);
    FRunner.Run(report);
    return;
  }
  const std::vector<TStageEntry*> stageEntries = CollectStageEntries();
  TqrWithdrawn report;
  report.Init(&stageEntries);
  FRunner.Run(report);
}
