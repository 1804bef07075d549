#pragma once

#include "foundation/stringtable.h"
#include "setup/courtsurfaces.h"

#include <vector>

namespace str::selectsurface {
inline constexpr TStringEntry Caption{0, "Select Surface"};
inline constexpr TStringEntry Surface{0, "Surface"};
}  // namespace str::selectsurface

// "Select Surface": the organization's surfaces, one of which every court without a surface
// gets. There is no way out but choosing one: the dialog may close only once a surface is
// chosen.
class TSelectSurfaceForm {
 public:
  TSelectSurfaceForm();

  std::vector<TCourtSurface> Rows;
  QString Hint;  // the organization's note below the list
  int32_t Selected = -1;
  // The chosen code; 0 until OK (or a double-click) took a selected row.
  int32_t SelectedSurface = 0;

  // OK or a double-click: true when a row was selected and its surface taken.
  bool Choose();
  bool CanClose() const { return SelectedSurface > 0; }
};
