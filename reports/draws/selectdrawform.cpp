#include "reports/draws/selectdrawform.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"

void TSelectDrawForm::Show() {
  Rows.clear();
  for (const TEvent* event : FTournament.Events())
    for (TDraw* draw : event->Draws())
      if (!RoundRobinOnly || draw->IsRoundRobin())
        Rows.push_back({draw, draw->DrawName(), false});
  SelectedRow = -1;
}

void TSelectDrawForm::CheckAll(bool checked) {
  for (TRow& row : Rows)
    row.Checked = checked;
}

bool TSelectDrawForm::Ok() {
  DrawList.clear();
  for (const TRow& row : Rows)
    if (row.Checked)
      DrawList.push_back(row.Draw);
  const bool selected = SelectedRow >= 0 && SelectedRow < int(Rows.size());
  if (!selected && DrawList.empty())
    return false;
  if (!MultiSelect)
    Draw = selected ? Rows[size_t(SelectedRow)].Draw : nullptr;
  return true;
}
