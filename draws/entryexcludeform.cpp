#include "draws/entryexcludeform.h"

#include "foundation/utilities.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"

#include <algorithm>

namespace {
int32_t CountStageEntries(const TEvent* event, std::initializer_list<int32_t> stageTypes) {
  int32_t count = 0;
  for (const TStage* stage : event->Stages())
    if (std::find(stageTypes.begin(), stageTypes.end(), stage->StageType) != stageTypes.end())
      count += stage->StageEntries().Count();
  return count;
}
}  // namespace

TEntryExcludeForm::TEntryExcludeForm(TTournament& tournament) : FTournament(tournament) {
  Orders << LoadStr(str::entryexclude::Availability) << LoadStr(str::entryexclude::NumEvents);
  EventItems.push_back(nullptr);
  for (TEvent* event : tournament.Events())
    EventItems.push_back(event);
  FillEventList();
  FillEntryList();
}

void TEntryExcludeForm::SetOrder(int32_t order) {
  Order = order;
  SortEntries();
}

void TEntryExcludeForm::SetEventItem(int32_t item) {
  EventItem = item;
  FillEntryList();
}

void TEntryExcludeForm::ChooseEvent(const TEvent* event) {
  for (size_t i = 0; i < EventItems.size(); ++i)
    if (EventItems[i] == event)
      SetEventItem(static_cast<int32_t>(i));
}

void TEntryExcludeForm::FillEventList() {
  EventRows.clear();
  int32_t entries = 0, excluded = 0;
  for (TEvent* event : FTournament.Events()) {
    TEventRow row;
    row.Event = event;
    row.Name = event->FullName();
    row.StatusImage = GetEventStatusImageIndex(static_cast<int>(event->Status()));
    row.Entries = CountStageEntries(event, {1, 2});
    row.Excluded = CountStageEntries(event, {9999});
    entries += row.Entries;
    excluded += row.Excluded;
    EventRows.push_back(row);
  }
  Totals = LoadStr(str::entryexclude::Totals).arg(entries).arg(excluded);
}

void TEntryExcludeForm::FillEntryList() {
  EntryList.Clear();
  const TEvent* chosen =
      EventItem > 0 && EventItem < static_cast<int32_t>(EventItems.size()) ? EventItems[EventItem] : nullptr;
  for (TEvent* event : FTournament.Events())
    if (!chosen || event == chosen)
      for (TEntry* entry : event->Entries())
        EntryList.Add(entry);
  SortEntries();
}

void TEntryExcludeForm::SortEntries() {
  // Descending by the chosen key, then the other one, then by player 1's name; the whole
  // order turns round with the list view's direction.
  const bool byEvents = Order == 1;
  const bool descending = Descending;
  std::stable_sort(
      EntryList.Data().begin(), EntryList.Data().end(),
      [byEvents, descending](const TEntry* a, const TEntry* b) {
        int32_t c = byEvents ? -TEntryList::CompareNumEvents(a, b) : -TEntryList::CompareNotAvailable(a, b);
        if (c == 0)
          c = byEvents ? -TEntryList::CompareNotAvailable(a, b) : -TEntryList::CompareNumEvents(a, b);
        if (c == 0)
          c = CompareEntriesByName(a, b);
        return descending ? c > 0 : c < 0;
      });
}

void TEntryExcludeForm::EntryProperties(TEntry* entry) {
  if (entry && FTournament.OnEntryProperties)
    FTournament.OnEntryProperties(entry);
}

bool TEntryExcludeForm::IsExcluded(const TEntry* entry) {
  return entry->StageEntries().FindStageType(9999) != nullptr;
}

void TEntryExcludeForm::Exclude(const std::vector<TEntry*>& selected) {
  for (TEntry* entry : selected) {
    // An entry already placed in a draw stays as it is.
    if (!entry->Matches().IsEmpty())
      continue;
    entry->SetToStageType(IsExcluded(entry) ? 1 : 9999);
  }
  FillEventList();
}

QString TEntryExcludeForm::EventText(const TEntry* entry) {
  return entry->Event() ? entry->Event()->FullName() : QString();
}

QString TEntryExcludeForm::NotAvailableText(const TEntry* entry) {
  return QString::number(entry->NotAvailablePercentage(0)) + QLatin1Char('%');
}

TEntryExcludeForm::TPlayerColumns TEntryExcludeForm::PlayerColumns(const TEntry* entry,
                                                                   const TPlayer* player) {
  TPlayerColumns columns;
  if (!player)
    return columns;
  const TEvent* event = entry->Event();
  columns.Name = player->FormatName();
  const TPlayerLevel* level = player->EventLevel(event);
  columns.Level = level ? level->Name : QString();
  columns.OtherLevel = event && event->MaxLevel && level != event->MaxLevel;
  TEntryList entries;
  for (TEntry* other : player->Entries())
    entries.Add(other);
  entries.SortEventOrder();
  QStringList events;
  for (const TEntry* other : entries)
    events << EventText(other);
  columns.Events = events.join(QStringLiteral("; "));
  columns.NumEvents = QString::number(player->Entries().Count());
  return columns;
}
