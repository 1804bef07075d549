#include "setup/courtsurfaces.h"

#include "controls/formfields.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"

std::vector<TCourtSurface> CourtSurfaceList() {
  int32_t count = 0;
  switch (Program().Organization) {
    case 31:
      count = 4;
      break;
    case 1:
    case 104:
      count = 7;
      break;
    case 41:
      count = 9;
      break;
    case 131:
      count = 5;
      break;
    default:
      break;
  }
  std::vector<TCourtSurface> surfaces;
  for (int32_t code = 1; code <= count; ++code)
    surfaces.push_back({code, CourtSurfaceToText(code)});
  return surfaces;
}

void FillCourtSurfaceList(TChoiceField& choice) {
  for (const TCourtSurface& surface : CourtSurfaceList())
    choice.Add(surface.Text, surface.Code);
}

void EnsureCourtSurfaces(TTournament& tournament, IUserInterface& ui,
                         const std::function<int32_t()>& selectSurface) {
  if (!OrganizationProfile().UseCourtSurfaces)
    return;
  std::vector<TCourt*> bare;
  for (TCourt* court : tournament.Courts())
    if (court->CourtSurface == 0)
      bare.push_back(court);
  if (bare.empty() || !selectSurface)
    return;
  const int32_t surface = selectSurface();
  if (surface <= 0)
    return;
  for (TCourt* court : bare) {
    court->CourtSurface = surface;
    court->Save();
  }
  ui.ShowMessage(TMessageKind::Information,
                 FillPlaceholders(LoadStr(str::courtsurfaces::AllSet), {CourtSurfaceToText(surface)}));
}
