// The court list of the location dialog: every command writes at once.
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/locationpropertiesform.h"
#include "setup/setupdialogs.h"

#include <algorithm>

namespace {
// The location dialog lists the courts by sort order; equal ones keep their list order.
void SortCourtsAsShown(std::vector<TCourt*>& courts) {
  std::stable_sort(courts.begin(), courts.end(),
                   [](const TCourt* a, const TCourt* b) { return a->SortOrder < b->SortOrder; });
}
}  // namespace

void TLocationPropertiesForm::LoadCourts() {
  std::vector<TCourt*> courts = FLocation->Courts().Data();
  SortCourtsAsShown(courts);
  Courts.clear();
  for (TCourt* court : courts) {
    QStringList captions{court->Name};
    if (FSurfaces)
      captions << CourtSurfaceToText(court->CourtSurface);
    Courts.push_back({court, captions});
  }
  if (SelectedCourt >= CourtCount())
    SelectedCourt = -1;
}

void TLocationPropertiesForm::SelectCourtRow(const TCourt* court) {
  SelectedCourt = -1;
  for (int32_t i = 0; i < CourtCount(); ++i)
    if (Courts[size_t(i)].Court == court)
      SelectedCourt = i;
}

void TLocationPropertiesForm::AddCourt() {
  if (!FDialogs.Has(TSetupDialog::CourtProperties))
    return;
  TCourt* court = FTournament.Courts().Add();
  court->SetLocation(FLocation);
  court->SortOrder = FLocation->Courts().Count();
  if (!FDialogs.EditCourt(court, nullptr)) {
    // Also after an Apply in the court dialog: the court goes again.
    court->Delete();
    court = nullptr;
  }
  LoadCourts();
  SelectCourtRow(court);
}

void TLocationPropertiesForm::EditCourt() {
  if (!FDialogs.Has(TSetupDialog::CourtProperties))
    return;
  if (SelectedCourt < 0 || SelectedCourt >= CourtCount()) {
    FUI.ShowMessage(TMessageKind::Information, FillPlaceholders(LoadStr(str::locationproperties::SelectCourt),
                                                                {Program().CourtTermLower}));
    return;
  }
  TCourt* court = Courts[size_t(SelectedCourt)].Court;
  TCourtWalk walk;
  for (const TCourtRow& row : Courts)
    walk.Rows.push_back(row.Court);
  walk.Selected = SelectedCourt;
  FDialogs.EditCourt(court, &walk);
  LoadCourts();
  SelectCourtRow(court);
}

void TLocationPropertiesForm::DeleteCourt() {
  using namespace str::locationproperties;
  const QString word = Program().CourtTermLower;
  if (SelectedCourt < 0 || SelectedCourt >= CourtCount()) {
    FUI.ShowMessage(TMessageKind::Information, FillPlaceholders(LoadStr(SelectCourt), {word}));
    return;
  }
  TCourt* court = Courts[size_t(SelectedCourt)].Court;
  if (!court->CanDelete()) {
    FUI.ShowMessage(TMessageKind::Error, FillPlaceholders(LoadStr(CourtInUse), {word}));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    FillPlaceholders(LoadStr(str::locationproperties::DeleteCourt), {word})))
    return;
  const int32_t row = SelectedCourt;
  Courts.erase(Courts.begin() + row);
  court->Delete();
  SelectedCourt = Courts.empty() ? -1 : std::min(row, CourtCount() - 1);
}

void TLocationPropertiesForm::MoveUp() {
  if (SelectedCourt <= 0 || SelectedCourt >= CourtCount())
    return;
  TCourt* court = Courts[size_t(SelectedCourt)].Court;
  // The location's list is put in the order the dialog shows first: the move swaps list
  // neighbours, and the courts are read from the file in id order.
  SortCourtsAsShown(FLocation->Courts().Data());
  FLocation->Courts().MoveUp(court);
  LoadCourts();
  SelectCourtRow(court);
}

void TLocationPropertiesForm::MoveDown() {
  if (SelectedCourt < 0 || SelectedCourt >= CourtCount() - 1)
    return;
  TCourt* court = Courts[size_t(SelectedCourt)].Court;
  SortCourtsAsShown(FLocation->Courts().Data());
  FLocation->Courts().MoveDown(court);
  LoadCourts();
  SelectCourtRow(court);
}

void TLocationPropertiesForm::CreateCourts() {
  if (!FDialogs.Has(TSetupDialog::CreateCourts))
    return;
  const TCourt* selected = SelectedCourt >= 0 ? Courts[size_t(SelectedCourt)].Court : nullptr;
  FDialogs.CreateCourts(FLocation);
  LoadCourts();
  SelectCourtRow(selected);
}
