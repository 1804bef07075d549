#include "people/noteform.h"

#include "controls/listpictures.h"
#include "foundation/clock.h"
#include "model/kernel/alltournamentkinds.h"

#include <cmath>

TNoteForm::TNoteForm(const IClock& clock, std::function<TPlayer*()> pickPlayer)
    : FClock(clock), FPickPlayer(std::move(pickPlayer)) {}

void TNoteForm::SetNote(TNote* note) {
  FNote = note;
  Player = note->Player;
  PlayerName.Text = Player ? Player->LFName() : QString();
  DueDate.Date = std::floor(note->DueDate);
  Text.Text = note->Note;
  NoteChanged = false;
}

void TNoteForm::ChoosePlayer() {
  TPlayer* chosen = FPickPlayer ? FPickPlayer() : nullptr;
  if (!chosen)
    return;
  Player = chosen;
  PlayerName.Text = chosen->LFName();
  NoteChanged = true;
}

void TNoteForm::ClearPlayer() {
  Player = nullptr;
  PlayerName.Text.clear();
  NoteChanged = true;
}

TApplyResult TNoteForm::Apply() {
  if (!FNote || !NoteChanged)
    return TApplyResult::Success();
  FNote->DueDate = std::floor(DueDate.Date);
  FNote->Player = Player;
  FNote->Note = Text.Text;
  FNote->TimeStamp = FClock.Now();
  FNote->Save();
  NoteChanged = false;
  return TApplyResult::Success();
}

// ---- the player search's pickers -----------------------------------------------------------------

void TFindPlayerForm::AddDrawRow(const QString& viewName, TMatch* earliest) {
  Rows.push_back({{viewName}, listpictures::Draw, earliest});
}

void TFindPlayerForm::AddOrderOfPlayRow(TOrderOfPlayItem* cell) {
  const TMatch* match = cell->Match();
  QString name = match && match->Draw() ? match->Draw()->DrawName() : QString();
  if (match && match->IsConsolation())
    name += QStringLiteral("-") + LoadStr(str::note::Consolation);
  Rows.push_back({{name, match ? match->PlayTimeAsString() : QString()}, listpictures::Draw, cell});
}

void TFindPlayerForm::FillEntryLists(const TPlayer* player) {
  for (TEntry* entry : player->Entries())
    for (TStageEntry* stageEntry : entry->StageEntries())
      Rows.push_back({{entry->Event() ? entry->Event()->FullName() : QString(),
                       stageEntry->Stage() ? stageEntry->Stage()->Name : QString()},
                      listpictures::Entry,
                      stageEntry});
}

QString TFindPlayerForm::Caption() const {
  switch (Kind) {
    case TPlayerPlaceKind::Draw:
      return LoadStr(str::note::SelectDraw);
    case TPlayerPlaceKind::OrderOfPlay:
      return LoadStr(str::note::SelectOrderOfPlay);
    case TPlayerPlaceKind::EntryList:
      return LoadStr(str::note::SelectEntrylist);
  }
  return {};
}

QStringList TFindPlayerForm::Columns() const {
  switch (Kind) {
    case TPlayerPlaceKind::Draw:
      return {QStringLiteral("Draw")};
    case TPlayerPlaceKind::OrderOfPlay:
      return {QStringLiteral("Match"), QStringLiteral("Time")};
    case TPlayerPlaceKind::EntryList:
      return {QStringLiteral("Event"), QStringLiteral("List")};
  }
  return {};
}

void TFindPlayerForm::SelectRow(int32_t row) {
  Selected = row >= 0 && row < int32_t(Rows.size()) ? row : -1;
  if (Kind == TPlayerPlaceKind::EntryList)
    Chosen = Selected >= 0 ? Rows[size_t(Selected)].Object : nullptr;
}

bool TFindPlayerForm::Choose() {
  if (Selected < 0 || Selected >= int32_t(Rows.size()))
    return false;
  Chosen = Rows[size_t(Selected)].Object;
  return true;
}
