#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TOfficial;
class TTournament;

namespace str::officialpropertiesqor {
inline constexpr TStringEntry SelectFunction{0, "Please select a function."};
inline constexpr TStringEntry Duplicate{0, "This official already exists with this function."};
inline constexpr TStringEntry WorkedQualifying{0, "Worked Qualifying as Off-court Umpire"};
inline constexpr TStringEntry WorkedOffCourt{0, "Worked as Off-court Umpire"};
}  // namespace str::officialpropertiesqor

// "Official Properties" of the federation editions: an official's function at the
// tournament (the edition's functions, in its order), certifications, working days, remarks
// and off-court work. An official from the master list (with an official id) keeps the
// names, country and certifications of the list: those fields are locked. The same
// master-list official may serve in several functions, but once in each.
class TOfficialPropertiesQORForm {
 public:
  explicit TOfficialPropertiesQORForm(TTournament& tournament);

  void SetOfficial(TOfficial* official);
  TOfficial* Official() const { return FOfficial; }
  TApplyResult Apply();

  TTextField Name, FirstName, Remarks;
  TChoiceField Country;
  TChoiceField ChairUmpireCertification, ChiefUmpireCertification, RefereeCertification;
  TDateField StartDate, EndDate;
  TChoiceField Function;
  TCheckField WorkedQualies;

 private:
  TTournament& FTournament;
  TOfficial* FOfficial = nullptr;
};
