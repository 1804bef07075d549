#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <cstdint>

class TPlayerDatabase;
class TTournament;

namespace str::playerdbproperties {
inline constexpr TStringEntry Caption{0, "Player Properties"};
inline constexpr TStringEntry LastName{0, "Last Name:"};
inline constexpr TStringEntry FamilyName{0, "Family Name"};
inline constexpr TStringEntry Country{0, "Country:"};
inline constexpr TStringEntry Nationality{0, "Nationality"};
inline constexpr TStringEntry Male{0, "Male"};
inline constexpr TStringEntry Female{0, "Female"};
}  // namespace str::playerdbproperties

// The pages of the record dialog.
enum TPlayerDBPage : int32_t { pdbGeneral, pdbAddress };

// "Player Properties" of one row of the player database: names, gender, date of birth, club,
// phones, e-mail, address and country, written straight into the row. Everything is checked
// before anything is written.
class TPlayerDBPropertiesForm {
 public:
  TPlayerDBPropertiesForm(TTournament& tournament, TPlayerDatabase& database);

  // Loads the row; false when there is none (the dialog closes).
  bool SetPlayer(int64_t recordId);
  // Checks, then writes; a failure names its page and field. A row gone meanwhile writes
  // nothing and succeeds.
  TApplyResult ApplyChanges();

  int64_t RecordID = 0;
  TTextField MemberID, Name, MiddleName, FirstName, DateOfBirth, Club, PhoneHome, PhoneOffice, Mobile, Email;
  TTextField Address, Address2, Address3, PostalCode, City, State;
  TChoiceField Gender, Country;
  // The federation editions hide the address page and show the country on the first page.
  bool AddressPageVisible = true;
  bool CityStatePostalCodeOrder = false;

 private:
  TTournament& FTournament;
  TPlayerDatabase& FDatabase;
};
