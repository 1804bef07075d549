#include "draws/livedrawform.h"

#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <algorithm>

namespace {
QString LiveDrawName(const TPlayer* player) {
  return player ? player->LFName() : QString();
}

bool EntryNameContains(const TEntry* entry, const QString& search) {
  if (search.isEmpty())
    return true;
  return LiveDrawName(entry->Player1()).contains(search, Qt::CaseInsensitive) ||
         LiveDrawName(entry->Player2()).contains(search, Qt::CaseInsensitive);
}
}  // namespace

TLiveDrawForm::TLiveDrawForm(TTournament& tournament, IUserInterface& ui, ILiveDrawTV& tv)
    : FTournament(tournament), FUI(ui), FTV(tv) {}

void TLiveDrawForm::Create() {
  StageItems.clear();
  for (TEvent* event : FTournament.Events()) {
    if (event->ParentEvent())
      continue;
    for (TStage* stage : event->Stages())
      if (stage->Draws().Count() > 0)
        StageItems.push_back({event->Name + QStringLiteral(" - ") + stage->Name, stage});
  }
  StageIndex = StageItems.empty() ? -1 : 0;
  FillLists();
  FTV.SendTournamentTVUpdate();
}

TStage* TLiveDrawForm::Stage() const {
  return StageIndex >= 0 && StageIndex < int(StageItems.size()) ? StageItems[size_t(StageIndex)].Stage
                                                                : nullptr;
}

void TLiveDrawForm::SetStage(int index) {
  StageIndex = index;
  FillLists();
}

void TLiveDrawForm::SetSearchText(const QString& text) {
  SearchText = text;
  FillLists();
}

void TLiveDrawForm::FillLists() {
  EntryRows.clear();
  DrawRows.clear();
  TStage* stage = Stage();
  bool entryKept = false, drawKept = false;
  if (stage) {
    TStageEntryList entries;
    for (TStageEntry* stageEntry : stage->StageEntries())
      if (stageEntry->Entry() && EntryNameContains(stageEntry->Entry(), SearchText))
        entries.Add(stageEntry);
    entries.SortName();
    for (TStageEntry* stageEntry : entries) {
      const TEntry* entry = stageEntry->Entry();
      const TPlayer* first = entry->Player1();
      const TMatch* position = entry->Matches().First();
      EntryRows.push_back({stageEntry, stageEntry->Seed(),
                           first && first->Country ? first->Country->Code : QString(), LiveDrawName(first),
                           LiveDrawName(entry->Player2()),
                           position && position->Draw() ? position->Draw()->Name : QString()});
      entryKept = entryKept || stageEntry == SelectedStageEntry;
    }
    for (TDraw* draw : stage->Draws()) {
      DrawRows.push_back(draw);
      drawKept = drawKept || draw == SelectedDraw;
    }
  }
  if (!entryKept)
    SelectedStageEntry = nullptr;
  if (!drawKept)
    SelectedDraw = nullptr;
}

void TLiveDrawForm::SelectDraw(TDraw* draw) {
  SelectedDraw = draw;
  if (TMatch* first = draw ? draw->MatchByPlanning(1000) : nullptr)
    first->ShowInDraw();
}

void TLiveDrawForm::CopyInDraw() {
  if (!SelectedStageEntry || !SelectedDraw || !SelectedStageEntry->Entry())
    return;
  TEntry* entry = SelectedStageEntry->Entry();
  if (entry->Matches().Count() > 0) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::livedraw::AlreadyInDraw));
    return;
  }
  // The entry lines of a group: planning 1000, 2000, ... up to the draw size.
  TMatch* free = nullptr;
  for (int32_t line = 1; line <= SelectedDraw->DrawSize && !free; ++line) {
    TMatch* position = SelectedDraw->MatchByPlanning(line * 1000);
    if (position && !position->Entry())
      free = position;
  }
  if (!free) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::livedraw::DrawFull));
    return;
  }
  free->SetEntry(entry);
  free->Save();
  SelectedDraw->Invalidate();
  SearchText.clear();
  FillLists();
  FTV.SendTournamentTVUpdate();
  if (AutoShowDraw)
    ShowDraw();
}

void TLiveDrawForm::Remove() {
  if (!SelectedStageEntry || !SelectedDraw || !SelectedStageEntry->Entry())
    return;
  TEntry* entry = SelectedStageEntry->Entry();
  if (entry->Matches().Count() == 0) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::livedraw::NotInDraw));
    return;
  }
  // Every position the entry stands on, in any draw; taking it off changes the list.
  const std::vector<TMatch*> positions = entry->Matches().Data();
  TDraw* shown = SelectedDraw;
  for (TMatch* position : positions) {
    position->SetEntry(nullptr);
    position->Save();
    FTV.SendTournamentTVUpdate();
    shown->Invalidate();
    FillLists();
  }
}

void TLiveDrawForm::Profile() {
  if (SelectedStageEntry && SelectedStageEntry->Entry())
    FTV.SendTournamentTVCommand(QStringLiteral("PROFILE"), QString::number(SelectedStageEntry->Entry()->ID()),
                                QString(), QString());
}

void TLiveDrawForm::ShowDraws() {
  if (TStage* stage = Stage(); stage && stage->Event())
    FTV.SendTournamentTVCommand(QStringLiteral("LIVEDRAW"), QString::number(stage->Event()->ID()),
                                QString::number(stage->ID()), QString());
}

void TLiveDrawForm::ShowDraw() {
  TStage* stage = Stage();
  if (stage && stage->Event() && SelectedDraw)
    FTV.SendTournamentTVCommand(QStringLiteral("LIVEDRAW"), QString::number(stage->Event()->ID()),
                                QString::number(stage->ID()), QString::number(SelectedDraw->ID()));
}

void TLiveDrawForm::Update() {
  FTV.SendTournamentTVUpdate();
}
