#include "draws/drawclearform.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/yesnotext.h"

TDrawClearForm::TDrawClearForm(TTournament& tournament) : FTournament(tournament) {
  for (TEvent* event : tournament.Events())
    for (TDraw* draw : event->Draws()) {
      TRow row;
      row.Draw = draw;
      row.Name = draw->DrawName();
      row.Type = DrawTypeToText(draw->DrawType);
      row.Size = QString::number(draw->DrawSize);
      row.Consolation = YesNoText(draw->Consolation != 0);
      row.Playoff = draw->PlayOffSize > 0 ? QString::number(draw->PlayOffSize) : QString();
      Rows.push_back(row);
    }
}

void TDrawClearForm::CheckAll() {
  for (TRow& row : Rows)
    row.Checked = true;
}

void TDrawClearForm::CheckNone() {
  for (TRow& row : Rows)
    row.Checked = false;
}

void TDrawClearForm::Apply() {
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  for (const TRow& row : Rows)
    if (row.Checked)
      Execute(row.Draw, nullptr, ClearTimes, ClearResults, false, ClearEntries, ClearLinks, ClearOfficials);
  change.Commit();
}

void TDrawClearForm::Execute(TDraw* draw, TMatchList* /*matchList*/, bool clearTimes, bool clearResults,
                             bool clearCourts, bool clearPlayers, bool clearLinks, bool clearOfficials) {
  if (!draw)
    return;
  draw->ClearOptions(clearTimes, clearResults, clearCourts, clearPlayers, clearLinks, clearOfficials);
  if (TEvent* event = draw->Event())
    event->UpdateStatus();
}
