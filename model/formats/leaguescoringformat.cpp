#include "model/formats/leaguescoringformat.h"

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"
#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

#include <vector>

namespace str::scoring {
inline constexpr TStringEntry LeagueDefaultName{0, "Default"};
}  // namespace str::scoring

TLeagueScoringFormat::TLeagueScoringFormat(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLeagueScoringFormat::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLeagueScoringFormat);
}

TScoringFormat* TLeagueScoringFormat::MatchTypeScoringFormat(int32_t matchType) const {
  const TLeagueScoringFormatItem* item = FLeagueScoringFormatItems.FindMatchType(matchType);
  return item ? item->ScoringFormat() : nullptr;
}

void TLeagueScoringFormat::InitDefaultItems() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  // Match types MS, WS, MD, WD, XD, S, D, T (badminton only), BS, GS, BD, GD.
  std::vector<int32_t> types{1, 2, 3, 4, 5, 101, 102};
  if (tournament->Sport() == 2)
    types.push_back(103);
  types.insert(types.end(), {11, 12, 13, 14});
  for (int32_t matchType : types) {
    if (FLeagueScoringFormatItems.FindMatchType(matchType))
      continue;
    TLeagueScoringFormatItem* item = tournament->LeagueScoringFormatItems().Add();
    item->SetLeagueScoringFormat(this);
    item->MatchType = matchType;
    item->Save();
  }
}

void TLeagueScoringFormat::Delete() {
  // Each event's setter takes it off this list; walk a copy so a stray entry cannot loop.
  const std::vector<TEvent*> events = FEvents.Data();
  for (TEvent* event : events) {
    event->SetLeagueScoringFormat(nullptr);
    event->Save();
  }
  FEvents.Clear();
  while (!FLeagueScoringFormatItems.IsEmpty())
    FLeagueScoringFormatItems.First()->Delete();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteLeagueScoringFormat);
}

TLeagueScoringFormat* TLeagueScoringFormats::DefaultScoring() {
  for (TLeagueScoringFormat* format : *this)
    if (format->IsDefault)
      return format;
  if (!IsEmpty())
    return Items(0);
  TLeagueScoringFormat* format = Add();
  format->IsDefault = true;
  format->Name = LoadStr(str::scoring::LeagueDefaultName);
  format->Save();
  return format;
}
