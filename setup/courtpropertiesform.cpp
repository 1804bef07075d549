#include "setup/courtpropertiesform.h"

#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/venue/availabilityedits.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/vocabulary/organization.h"
#include "setup/courtsurfaces.h"
#include "setup/setupdialogs.h"

TCourtPropertiesForm::TCourtPropertiesForm(TTournament& tournament, IUserInterface& ui,
                                           ISetupDialogs& dialogs)
    : FTournament(tournament), FDialogs(dialogs), FSurfaces(OrganizationProfile().UseCourtSurfaces) {
  using namespace str::courtproperties;
  const QString court = Program().CourtTerm;
  Caption = FillPlaceholders(LoadStr(str::courtproperties::Caption), {court});
  AvailableCommand = FillPlaceholders(LoadStr(IsAvailable), {court});
  NotAvailableCommand = FillPlaceholders(LoadStr(IsNotAvailable), {court});
  Name.MaxLength = 20;
  Grid.SetTournament(&FTournament);
  Grid.RightClickSelect = false;
  Grid.UI = &ui;
  Grid.OnAvailabilityChange = [this] { CourtAvailabilityChanged = true; };
  Surface.Visible = SurfaceHint.Visible = FSurfaces;
  if (FSurfaces) {
    Surface.Add(LoadStr(str::formkit::None), 0);
    FillCourtSurfaceList(Surface);
    Surface.SelectCode(0);
    SurfaceHint.Text = OrganizationProfile().CourtSurfaceHint;
  }
  const int edition = Edition();
  if (edition == edRERUD || edition == edDEZURA) {
    LocationLabel.Visible = LocationName.Visible = false;
    AvailabilityPageVisible = false;
  }
  PreviousNext.Visible = false;
  CopyFromButton.Enabled = FDialogs.Has(TSetupDialog::SelectCourt);
  SetZoom(60);
}

void TCourtPropertiesForm::SetCourt(TCourt* court) {
  FCourt = court;
  Name.Text = court->Name;
  LocationName.Text = court->Location() ? court->Location()->Name : QString();
  CourtAvailabilityChanged = false;
  Grid.SetAvailabilityList(&court->Availability());
  if (FSurfaces)
    Surface.SelectCode(court->CourtSurface);
}

void TCourtPropertiesForm::SetWalk(TCourtWalk* walk) {
  FWalk = walk;
  PreviousNext.Visible = walk != nullptr;
}

TApplyResult TCourtPropertiesForm::Apply() {
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(
        FillPlaceholders(LoadStr(str::courtproperties::EnterName), {Program().CourtTermLower}), &Name,
        cpGeneral);
  if (FSurfaces) {
    if (Surface.SelectedCode(0) == 0)
      return TApplyResult::Failure(LoadStr(str::courtsurfaces::SelectSurface), &Surface, cpGeneral);
    FCourt->CourtSurface = int32_t(Surface.SelectedCode());
  }
  FCourt->Name = Name.Text;
  FCourt->Save();
  if (CourtAvailabilityChanged) {
    SaveAvailability();
    CourtAvailabilityChanged = false;
  }
  return TApplyResult::Success();
}

void TCourtPropertiesForm::SaveAvailability() {
  SaveAvailabilityEdits(FTournament, Grid.EditList(), FCourt->Availability(), aoCourt, FCourt->ID());
}

TApplyResult TCourtPropertiesForm::Step(int32_t delta) {
  TApplyResult result = Apply();
  if (!result || !FWalk || FWalk->Selected < 0)
    return result;
  const int32_t target = FWalk->Selected + delta;
  if (target < 0 || target >= int32_t(FWalk->Rows.size()))
    return result;
  FWalk->Selected = target;
  SetCourt(FWalk->Rows[size_t(target)]);
  return result;
}

TApplyResult TCourtPropertiesForm::Next() {
  return Step(1);
}

TApplyResult TCourtPropertiesForm::Previous() {
  return Step(-1);
}

void TCourtPropertiesForm::SetZoom(int32_t minutes) {
  ZoomMinutes = minutes == 15 || minutes == 30 ? minutes : 60;
  Grid.SetZoomFactor(60 / ZoomMinutes);
}

void TCourtPropertiesForm::CopyFrom() {
  if (!FDialogs.Has(TSetupDialog::SelectCourt))
    return;
  TCourt* other = FDialogs.SelectCourt();
  if (!other || other == FCourt)
    return;
  CourtAvailabilityChanged = true;
  Grid.SetAvailabilityList(&other->Availability());
}
