#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TChoiceField;
class TTournament;

namespace str::courtsurfaces {
inline constexpr TStringEntry SelectSurface{0, "Please select a surface."};
inline constexpr TStringEntry AllSet{
    0,
    "All court surfaces have been set to %s. You can change individual courts to "
    "other surfaces if needed in tournament properties."};
}  // namespace str::courtsurfaces

// One surface the organization offers: its code (from 1) and its text.
struct TCourtSurface {
  int32_t Code = 0;
  QString Text;
  bool operator==(const TCourtSurface&) const = default;
};

// The running organization's surfaces in code order; none where the organization names none.
std::vector<TCourtSurface> CourtSurfaceList();
// Appends the surfaces to a choice, each carrying its code.
void FillCourtSurfaceList(TChoiceField& choice);

// Where the organization uses surfaces, gives every court without one the surface the desk
// chooses (asked once, through `selectSurface`, which answers a code above 0) and saves it,
// then says so. Nothing is asked when every court has a surface, or when there is no one to
// ask (`selectSurface` empty: a run without a desk).
void EnsureCourtSurfaces(TTournament& tournament, IUserInterface& ui,
                         const std::function<int32_t()>& selectSurface);
