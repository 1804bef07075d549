#include "scheduling/weighinform.h"

#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/events/eventlist.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/league.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/itemlist.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/formatting.h"
#include "scheduling/judomatplanning.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int32_t kExcludeStageType = 9999;

QString WeightText(double weight) {
  return weight == 0 ? QString() : FormatDecimal1(weight);
}

// Upper case without accents: the search compares names this way.
QString SearchKey(const QString& text) {
  return RemoveDiacritics(text).toUpper();
}

// Both the desk's locale and a plain point are accepted.
std::optional<double> ParseWeight(const QString& text) {
  bool ok = false;
  double value = QLocale().toDouble(text, &ok);
  if (!ok)
    value = QLocale::c().toDouble(text, &ok);
  if (!ok || !std::isfinite(value) || value < 0)
    return std::nullopt;
  return value;
}

bool EntryExcluded(const TEntry* entry) {
  if (entry->StageEntries().IsEmpty())
    return false;
  const TStage* stage = entry->StageEntries().Items(0)->Stage();
  return stage && stage->StageType == kExcludeStageType;
}

template <typename T>
std::vector<T*> ToVector(const TItemList<T>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

TWeighInForm::TWeighInForm(TTournament& tournament, IUserInterface& ui) : FTournament(tournament), FUI(ui) {}

std::vector<TClub*> TWeighInForm::FilterClubs() const {
  TClubList clubs;
  for (TClub* club : FTournament.Clubs())
    clubs.Add(club);
  clubs.Sort();
  return ToVector(clubs);
}

void TWeighInForm::FillEventFilter() {
  EventRows.clear();
  EventRows.push_back({nullptr, LoadStr(str::weighin::NoEvent), true});
  for (TEvent* event : FTournament.Events())
    EventRows.push_back({event, event->FullName(), true});
}

void TWeighInForm::CreateBlockFilters() {
  BlockFilters.clear();
  for (TEventScheduleBlock* block : FTournament.EventScheduleBlocks())
    BlockFilters.push_back({block, block->AsDateString(), false});
}

void TWeighInForm::ApplyEventFilter() {
  const bool anyBlock =
      std::any_of(BlockFilters.begin(), BlockFilters.end(), [](const TBlockFilter& f) { return f.Checked; });
  for (TEventFilterRow& row : EventRows) {
    const TEvent* event = row.Event;
    if (!event)
      continue;  // "[No event]" keeps its state
    row.Checked = true;
    if (Men || Women) {
      const bool men = event->Gender == 1 || event->Gender == 4;
      const bool women = event->Gender == 2 || event->Gender == 5;
      if ((men && !Men) || (women && !Women))
        row.Checked = false;
    }
    if (anyBlock && event->Block()) {
      const auto filter = std::find_if(BlockFilters.begin(), BlockFilters.end(),
                                       [&](const TBlockFilter& f) { return f.Block == event->Block(); });
      if (filter == BlockFilters.end() || !filter->Checked)
        row.Checked = false;
    }
  }
}

void TWeighInForm::RefreshPlayers() {
  const auto checked = [this](const TEvent* event) {
    for (const TEventFilterRow& row : EventRows)
      if (row.Event == event)
        return row.Checked;
    return false;
  };
  TPlayerList players;
  for (TPlayer* player : FTournament.Players()) {
    if ((ClubFilter && player->Club() != ClubFilter) || (NotApproved && player->WeightChecked))
      continue;
    bool add = false;
    for (const TEntry* entry : player->Entries())
      if (!EntryExcluded(entry) && entry->Event() && checked(entry->Event()))
        add = true;
    if (player->Entries().IsEmpty() && checked(nullptr))
      add = true;
    if (add)
      players.Add(player);
  }
  players.SortName();
  FPlayerList = ToVector(players);
  ApplySearch(FSearch);
}

void TWeighInForm::ApplySearch(const QString& text) {
  FSearch = text;
  const QString key = SearchKey(text.trimmed());
  FFilteredPlayerList.clear();
  for (TPlayer* player : FPlayerList)
    if (key.isEmpty() || SearchKey(player->FormatName()).contains(key))
      FFilteredPlayerList.push_back(player);
}

TPlayer* TWeighInForm::RowPlayer(int32_t row) const {
  return row >= 0 && row < int32_t(FFilteredPlayerList.size()) ? FFilteredPlayerList[size_t(row)] : nullptr;
}

TEvent* TWeighInForm::EnteredEvent(const TPlayer* player) {
  return player && !player->Entries().IsEmpty() ? player->Entries().Items(0)->Event() : nullptr;
}

bool TWeighInForm::WeightFits(const TEvent* event, double weight) {
  return (event->MaxWeight == 0 || weight <= event->MaxWeight) && (event->MinWeight == 0 || weight > event->MinWeight);
}

TWeighInForm::TPlayerRow TWeighInForm::Row(int32_t index) const {
  TPlayerRow row;
  const TPlayer* player = RowPlayer(index);
  if (!player)
    return row;
  const TEvent* entered = EnteredEvent(player);
  const TEvent* fitting = player->CalculateJudoEvent();
  row.Checked = player->WeightChecked;
  row.Woman = player->Gender == 2;
  row.Player = player->LFName();
  row.EntryWeight = WeightText(player->entryWeight);
  row.Weight1 = WeightText(player->Weight);
  row.Weight2 = WeightText(player->Weight2);
  const auto misfit = [entered](double weight) {
    // An empty weight (0) is no misfit.
    return entered && entered->MaxWeight != 0 && weight != 0 && (weight > entered->MaxWeight || weight < entered->MinWeight);
  };
  row.Weight1Misfit = misfit(player->Weight);
  row.Weight2Misfit = misfit(player->Weight2);
  bool inFitting = false;
  for (const TEntry* entry : player->Entries()) {
    if (entry->Event())
      row.Event += entry->Event()->FullName() + u' ';
    inFitting = inFitting || (fitting && entry->Event() == fitting);
  }
  row.EventMisfit = entered && entered != fitting;
  if (fitting) {
    if (!inFitting)
      row.AutoEvent = fitting->FullName();
  } else {
    if (player->Gender == 0)
      row.AutoEvent += LoadStr(str::weighin::NoGender) + u' ';
    if (player->DateOfBirth == 0)
      row.AutoEvent += LoadStr(str::weighin::NoDOB) + u' ';
    if (player->Gender != 0 && player->DateOfBirth != 0)
      if (const TLeague* league = player->CalculateJudoLeague()) {
        row.AutoEventMisfit = true;
        row.AutoEvent = JudoText(str::weighin::NoWeight, {league->Name});
      }
  }
  row.Club = player->GetStringValue(15);
  if (entered && entered->Block()) {
    const TEventScheduleBlock* block = entered->Block();
    const TEventSchedule* schedule = block->EventSchedule();
    row.Starttime = (schedule && schedule->TournamentDay ? schedule->TournamentDay->AsString() : QString()) + u' ' +
                    FormatDateTime(QStringLiteral("t"), block->StartTime);
  }
  return row;
}

void TWeighInForm::ToggleApproval(int32_t row) {
  TPlayer* player = RowPlayer(row);
  if (!player)
    return;
  player->WeightChecked = !player->WeightChecked;
  player->Save();
}

void TWeighInForm::SetAllApproved(bool approved) {
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    LoadStr(approved ? str::weighin::ApproveAll : str::weighin::DisapproveAll)))
    return;
  TBulkChange change(FTournament);
  for (TPlayer* player : FFilteredPlayerList)
    if (player->WeightChecked != approved) {
      player->WeightChecked = approved;
      player->Save();
    }
  FTournament.Transaction().SetPlayerListType(pltWeightCheck);
  change.Commit();
  RefreshPlayers();
}

bool TWeighInForm::CommitWeight(TPlayer* player, int32_t column, const QString& text) {
  if (!player)
    return true;
  const QString trimmed = text.trimmed();
  double weight = 0;
  if (!trimmed.isEmpty()) {
    const std::optional<double> parsed = ParseWeight(trimmed);
    if (!parsed) {
      FUI.ShowMessage(TMessageKind::Information, LoadStr(str::weighin::InvalidWeight));
      return false;
    }
    weight = *parsed;
  }
  double& field = column == colWeight2 ? player->Weight2 : player->Weight;
  bool changed = false;
  if (field != weight) {
    field = weight;
    changed = true;
  }
  const TEvent* entered = EnteredEvent(player);
  if (entered && weight > 0 && player->CalculateJudoEvent() == entered) {
    const bool fits = WeightFits(entered, weight);
    if (fits != player->WeightChecked) {
      player->WeightChecked = fits;
      changed = true;
    }
  }
  if (changed)
    player->Save();
  return true;
}

void TWeighInForm::ClassifyAll() {
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::weighin::Classify)))
    return;
  ClassifyPlayers(FFilteredPlayerList);
  RefreshPlayers();
}

void TWeighInForm::ClassifyPlayerSelection(TPlayer* player) {
  if (!player)
    return;
  if (!player->Entries().IsEmpty()) {
    const TEntry* entry = player->Entries().Items(0);
    if (!entry->Matches().IsEmpty()) {
      FUI.ShowMessage(TMessageKind::Error, JudoText(str::weighin::InDraw,
                                                        {player->FLName(),
                                                         entry->Event() ? entry->Event()->FullName() : QString()}));
      return;
    }
  }
  ClassifyPlayers({player});
}

void TWeighInForm::ClassifyPlayers(const std::vector<TPlayer*>& players) {
  TBulkChange change(FTournament);
  for (TPlayer* player : players) {
    TEntry* entry = player->Entries().IsEmpty() ? nullptr : player->Entries().Items(0);
    if (entry && !entry->Matches().IsEmpty())
      continue;
    TEvent* entered = entry ? entry->Event() : nullptr;
    TEvent* fitting = player->CalculateJudoEvent();
    if (entered == fitting)
      continue;
    if (entry && fitting) {
      entry->SetEvent(fitting);
      while (!entry->StageEntries().IsEmpty())
        entry->StageEntries().Last()->Delete();
      entry->Save();
      entry->SetToStageType(1);
    } else if (!entry && fitting) {
      TEntry* added = FTournament.Entries().Add();
      added->SetEvent(fitting);
      added->SetPlayer1(player);
      added->Save();
      added->SetToStageType(1);
    }
    if ((player->Weight != 0 || player->Weight2 != 0) && !player->WeightChecked) {
      player->WeightChecked = true;
      player->Save();
    }
  }
  FTournament.Transaction().SetEntryListType(eltImport);
  change.Commit();
}

void TWeightUsageData::SetTournament(const TTournament* tournament) {
  FTournament = tournament;
  FLeagues.clear();
  FWeights.clear();
  if (!tournament)
    return;
  TLeagueList leagues;
  for (TLeague* league : tournament->Leagues())
    leagues.Add(league);
  leagues.SortGenderAge();
  FLeagues = ToVector(leagues);
  TEventList weights;
  for (TEvent* event : tournament->Events()) {
    const bool known = std::any_of(weights.begin(), weights.end(), [event](const TEvent* kept) {
      return kept->MinWeight == event->MinWeight && kept->MaxWeight == event->MaxWeight;
    });
    if (!known)
      weights.Add(event);
  }
  weights.SortWeight();
  FWeights = ToVector(weights);
}

TEvent* TWeightUsageData::EventAt(int32_t col, int32_t row) const {
  if (col < 1 || row < 1 || col > int32_t(FWeights.size()) || row > int32_t(FLeagues.size()))
    return nullptr;
  const TEvent* weight = FWeights[size_t(col - 1)];
  for (TEvent* event : FLeagues[size_t(row - 1)]->Events())
    if (event->MinWeight == weight->MinWeight && event->MaxWeight == weight->MaxWeight)
      return event;
  return nullptr;
}

int32_t TWeightUsageData::Count(const TEvent* event, TWeightUsageType type) {
  switch (type) {
    case wuApproved:
      return event->NumWeightChecked();
    case wuNotApproved:
      return event->NumEntries() - event->NumWeightChecked();
    case wuEntered:
      break;
  }
  return event->NumEntries();
}

QString TWeightUsageData::CellText(int32_t col, int32_t row, TWeightUsageType type) const {
  if (!FTournament || FTournament->Events().Count() == 0)
    return {};
  if (col == 0)
    return row >= 1 && row <= int32_t(FLeagues.size()) ? FLeagues[size_t(row - 1)]->Name : QString();
  if (row == 0) {
    if (col > int32_t(FWeights.size()))
      return {};
    const TEvent* weight = FWeights[size_t(col - 1)];
    if (weight->MinWeight != 0 && weight->MaxWeight != 0)
      return QString::asprintf(" %d-%d kg", weight->MinWeight, weight->MaxWeight);
    if (weight->MaxWeight != 0)
      return QString::asprintf(" -%d kg", weight->MaxWeight);
    return QString::asprintf(" +%d kg", weight->MinWeight);
  }
  const TEvent* event = EventAt(col, row);
  return event ? QString::number(Count(event, type)) : QString();
}

uint32_t TWeightUsageData::CellColor(int32_t col, int32_t row, TWeightUsageType type) const {
  if (col == 0 || row == 0)
    return 0xFFFFFF;
  const TEvent* event = EventAt(col, row);
  if (!event)
    return ColorNoEvent;
  return Count(event, type) == 0 ? ColorNoEntries : 0xFFFFFF;
}

std::vector<TPlayer*> TWeightUsageData::EntryPlayers(const TEvent* event, TWeightUsageType type) {
  TPlayerList players;
  if (event)
    for (const TEntry* entry : event->Entries()) {
      TPlayer* player = entry->Player1();
      if (!player)
        continue;
      if ((type == wuApproved && !player->WeightChecked) || (type == wuNotApproved && player->WeightChecked))
        continue;
      players.Add(player);
    }
  players.SortName();
  return ToVector(players);
}
