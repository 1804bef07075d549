#include "scheduling/gui/drawlocationform.h"

#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/location.h"

QString TDrawLocationForm::TRow::LocationText() const {
  return Location ? Location->Name : QString();
}

QString TDrawLocationForm::TRow::CourtText() const {
  return Court ? Court->Name : QString();
}

TDrawLocationForm::TDrawLocationForm(TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {
  for (TEvent* event : tournament.Events())
    for (TDraw* draw : event->Draws())
      Rows.push_back({draw, draw->DrawName(), draw->Location(), draw->Court(), false});
  for (TLocation* location : tournament.Locations())
    Location.AddObject(location->Name, location);
  Location.ItemIndex = Location.Count() > 0 ? 0 : -1;
  LocationChanged();
}

void TDrawLocationForm::LocationChanged() {
  Court.Clear();
  QString all = LoadStr(str::drawlocation::AllCourts);
  all.replace(QStringLiteral("Court"), Program().CourtTerm);
  Court.AddObject(all, nullptr);
  Court.ItemIndex = 0;
  if (TLocation* location = Location.SelectedObject<TLocation>())
    for (TCourt* court : location->Courts())
      Court.AddObject(court->Name, court);
}

bool TDrawLocationForm::Assign() {
  bool any = false;
  for (const TRow& row : Rows)
    any = any || row.Selected;
  QString refusal;
  if (!any)
    refusal = LoadStr(str::drawlocation::SelectDraw);
  else if (!Location.HasSelection())
    refusal = LoadStr(str::drawlocation::SelectLocation);
  else if (!Court.HasSelection()) {
    refusal = LoadStr(str::drawlocation::SelectCourt);
    refusal.replace(QStringLiteral("court"), Program().CourtTermLower);
  }
  if (!refusal.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Information, refusal);
    return false;
  }
  for (TRow& row : Rows)
    if (row.Selected) {
      row.Location = Location.SelectedObject<TLocation>();
      row.Court = Court.SelectedObject<TCourt>();
    }
  return true;
}

void TDrawLocationForm::Clear() {
  for (TRow& row : Rows)
    if (row.Selected) {
      row.Location = nullptr;
      row.Court = nullptr;
    }
}

int32_t TDrawLocationForm::Ok() {
  TBusyCursor busy(FUI);
  int32_t saved = 0;
  for (const TRow& row : Rows)
    if (row.Draw->Location() != row.Location || row.Draw->Court() != row.Court) {
      row.Draw->SetLocation(row.Location);
      row.Draw->SetCourt(row.Court);
      row.Draw->Save();
      ++saved;
    }
  return saved;
}
