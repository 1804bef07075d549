#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TLocation;
class TTournament;

namespace str::createcourts {
inline constexpr TStringEntry Caption{0, "Create Courts"};
inline constexpr TStringEntry HowMany{0, "How many courts do you want to create?"};
inline constexpr TStringEntry Prefix{0, "Do you want a prefix for each court?"};
inline constexpr TStringEntry Numbers{0, "Numbers"};
inline constexpr TStringEntry Letters{0, "Letters"};
}  // namespace str::createcourts

// "Create Courts": a series of courts for one location, named by a prefix and a running
// number or letter, all with one surface. The location is saved first (a new one gets its
// id), the courts follow its courts in sort order and are saved at once.
class TCreateCourtsForm {
 public:
  enum TNaming { cnNumbers, cnLetters };

  explicit TCreateCourtsForm(TTournament& tournament);

  TLocation* Location = nullptr;
  TSpinField Count{0, 100, 4};
  TTextField Prefix;
  TChoiceField Naming;
  TChoiceField Surface;
  TTextField Sample;  // read only: the names, separated by ", "

  // The name of the court at position k (from 0) of the count.
  QString CourtName(int32_t k) const;
  // After every change of the count, the prefix or the naming.
  void UpdateSample();
  // OK: the surface check, then the courts. A failure without a message (no location) keeps
  // the dialog open as well.
  TApplyResult CreateCourts();

 private:
  TTournament& FTournament;
  bool FSurfaces;
};
