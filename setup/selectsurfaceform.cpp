#include "setup/selectsurfaceform.h"

#include "model/vocabulary/organization.h"

TSelectSurfaceForm::TSelectSurfaceForm()
    : Rows(CourtSurfaceList()), Hint(OrganizationProfile().CourtSurfaceHint) {}

bool TSelectSurfaceForm::Choose() {
  if (Selected < 0 || Selected >= int32_t(Rows.size()))
    return false;
  SelectedSurface = Rows[size_t(Selected)].Code;
  return true;
}
