#pragma once

#include "controls/availabilitygrid.h"
#include "controls/formfields.h"
#include "foundation/stringtable.h"

class ISetupDialogs;
class IUserInterface;
class TCourt;
class TTournament;
struct TCourtWalk;

namespace str::courtproperties {
inline constexpr TStringEntry Caption{0, "%s Properties"};
inline constexpr TStringEntry IsAvailable{0, "%s is available"};
inline constexpr TStringEntry IsNotAvailable{0, "%s is not available"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this %s."};
}  // namespace str::courtproperties

// "Court Properties" (the sport's court word): a court's name, its surface where the
// organization uses surfaces, and the quarter hours at which it cannot be used on each
// tournament day. The availability is written only when the grid changed since the court
// was shown or last stored. Previous and Next walk the opener's court list, applying the
// shown court first; a court that does not apply blocks the move.
class TCourtPropertiesForm {
 public:
  enum TPage { cpGeneral, cpAvailability };

  TCourtPropertiesForm(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs);

  void SetCourt(TCourt* court);
  TCourt* Court() const { return FCourt; }
  // The opener's court list; none: Previous and Next are hidden.
  void SetWalk(TCourtWalk* walk);

  // Name (checked first), surface, the court saved, then the availability when it changed.
  TApplyResult Apply();
  // Previous and Next (also Page Up and Page Down): apply, then show the neighbouring row's
  // court; at either end the shown court stays. A failed apply is returned.
  TApplyResult Next();
  TApplyResult Previous();
  // The zoom buttons "15", "30", "60": minutes per column.
  void SetZoom(int32_t minutes);
  // "Copy from": another court's availability into the grid, stored only by a later apply.
  void CopyFrom();

  QString Caption;
  QString AvailableCommand;     // the popup's "%s is available"
  QString NotAvailableCommand;  // and "%s is not available"
  TTextField Name;
  TFormField LocationLabel;
  TTextField LocationName;  // read only
  TChoiceField Surface;
  TTextField SurfaceHint;  // read only
  TFormField PreviousNext;
  TFormField CopyFromButton;
  bool AvailabilityPageVisible = true;
  int32_t ActivePage = cpGeneral;
  int32_t ZoomMinutes = 60;
  TAvailabilityGrid Grid;
  // The grid differs from what was last loaded or stored.
  bool CourtAvailabilityChanged = false;

 private:
  TApplyResult Step(int32_t delta);
  void SaveAvailability();

  TTournament& FTournament;
  ISetupDialogs& FDialogs;
  TCourt* FCourt = nullptr;
  TCourtWalk* FWalk = nullptr;
  bool FSurfaces = false;
};
