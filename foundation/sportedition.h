#pragma once

#include "foundation/stringtable.h"

#include <QString>

// The texts of the sports and editions.
namespace str::sport {
inline constexpr TStringEntry Tennis{0, "Tennis"};
inline constexpr TStringEntry Padel{0, "Padel"};
inline constexpr TStringEntry Badminton{0, "Badminton"};
inline constexpr TStringEntry Squash{0, "Squash"};
inline constexpr TStringEntry TableTennis{0, "Table Tennis"};
inline constexpr TStringEntry Darts{0, "Darts"};
inline constexpr TStringEntry Judo{0, "Judo"};
inline constexpr TStringEntry Pickleball{0, "Pickleball"};

inline constexpr TStringEntry TennisTitle{0, "Tennis Palvento"};
inline constexpr TStringEntry PadelTitle{0, "Padel Palvento"};
inline constexpr TStringEntry BadmintonTitle{0, "Badminton Palvento"};
inline constexpr TStringEntry SquashTitle{0, "Squash Palvento"};
inline constexpr TStringEntry TableTennisTitle{0, "Table Tennis Palvento"};
inline constexpr TStringEntry DartsTitle{0, "Darts Palvento"};
inline constexpr TStringEntry JudoTitle{0, "Judo Palvento"};
inline constexpr TStringEntry PickleballTitle{0, "Pickleball Palvento"};
inline constexpr TStringEntry PlainTitle{0, "Palvento"};

inline constexpr TStringEntry QorTitle{0, "QOR Palvento"};
inline constexpr TStringEntry QorJuniorTitle{0, "QOR Junior Palvento"};
inline constexpr TStringEntry QorMastersTitle{0, "QOR Masters Palvento"};
inline constexpr TStringEntry QorWheelchairTitle{0, "QOR Wheelchair Tennis Palvento"};
inline constexpr TStringEntry QorBeachTitle{0, "QOR Beach Tennis Palvento"};
inline constexpr TStringEntry MalvoriTitle{0, "Malvori Palvento"};

inline constexpr TStringEntry Table{0, "Table"};
inline constexpr TStringEntry TableLower{0, "table"};
inline constexpr TStringEntry Tables{0, "Tables"};
inline constexpr TStringEntry TablesLower{0, "tables"};
inline constexpr TStringEntry Mat{0, "Mat"};
inline constexpr TStringEntry MatLower{0, "mat"};
inline constexpr TStringEntry Mats{0, "Mats"};
inline constexpr TStringEntry MatsLower{0, "mats"};
inline constexpr TStringEntry Grade{0, "Grade"};
inline constexpr TStringEntry MemberIDFederation{0, "KXAD"};
inline constexpr TStringEntry MemberID{0, "Member ID"};
}  // namespace str::sport

// Sets the program-wide sport values (place and level words, sport name, product
// title, default levels, image indexes, default match limits) for Program().Sport and
// the edition. A sport without values of its own keeps the previous sport's values,
// apart from the place and level words.
void InitSportEdition();

// Sets MemberIDCaption for the edition and CityStatePostalCodeOrder for Program().Organization
// (17, 31, 138 and 145 write city, state, postal code).
void InitMainCaptions();

// Sets ProductTitle for the edition alone: the tennis title or the federation
// edition's title.
void LoadEditionTitle();

// The product title of Program().Sport in the running edition.
QString GetSportProductTitle();

// Window ghosting is a Windows feature; nothing to turn off here.
inline void DisableWindowsGhosting() {}
