#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <vector>

class IUserInterface;
class TCourt;
class TDraw;
class TLocation;
class TTournament;

namespace str::drawlocation {
inline constexpr TStringEntry Caption{0, "Draw Location"};
inline constexpr TStringEntry AllCourts{0, "<All Courts>"};
inline constexpr TStringEntry SelectDraw{0, "Please select a draw."};
inline constexpr TStringEntry SelectLocation{0, "Please select a location."};
inline constexpr TStringEntry SelectCourt{0, "Please select a court."};
}  // namespace str::drawlocation

// "Draw Location": the location and court every draw's matches are planned on by default.
// Changes stay pending until OK, which saves only the draws that changed.
class TDrawLocationForm {
 public:
  struct TRow {
    TDraw* Draw = nullptr;
    QString Caption;
    TLocation* Location = nullptr;  // pending
    TCourt* Court = nullptr;        // pending; none: any court of the location
    bool Selected = false;
    QString LocationText() const;
    QString CourtText() const;
  };

  TDrawLocationForm(TTournament& tournament, IUserInterface& ui);

  std::vector<TRow> Rows;
  TChoiceField Location;
  TChoiceField Court;  // "<All Courts>" first, then the location's courts

  void LocationChanged();
  // "<<": the selected draws get the chosen location and court entry; true when given.
  bool Assign();
  // "Clear": the selected draws get none.
  void Clear();
  // "OK": writes the pending values of the draws that changed; the number saved.
  int32_t Ok();

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
};
