#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TOfficial;
class TTournament;

namespace str::officialproperties {
inline constexpr TStringEntry Caption{0, "Official Properties"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this official."};
}  // namespace str::officialproperties

// "Official Properties" of the general edition: one official's names, member id, country,
// club, state, working days, and, where the sport and organization use them, the Asian name
// order, the function at the tournament and the certifications. A choice that is hidden keeps
// the official's stored value when applied.
class TOfficialPropertiesForm {
 public:
  explicit TOfficialPropertiesForm(TTournament& tournament);

  void SetOfficial(TOfficial* official);
  TOfficial* Official() const { return FOfficial; }
  // The last name (not blank), then every field, then the official saved.
  TApplyResult Apply();

  TTextField Name, FirstName, OfficialID, State;
  TCheckField HasAsianName;
  TChoiceField Country, Club;
  TDateField StartDate, EndDate;
  TChoiceField Function, ChairUmpireCertification, ChiefUmpireCertification, RefereeCertification;

 private:
  TOfficial* FOfficial = nullptr;
};

// The value a code choice stores: its selected code (0 without a selection) while it shows,
// the stored value while it is hidden.
int32_t ChoiceCodeToStore(const TChoiceField& choice, int32_t stored);
