#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class TPlayerList;
class TTournament;

namespace str::playerfields {
inline constexpr TStringEntry No{0, "No."};
inline constexpr TStringEntry BackNr{0, "BackNr"};
inline constexpr TStringEntry BackNrHeading{0, "Back nr"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Firstname{0, "Firstname"};
inline constexpr TStringEntry MiddleName{0, "Middle name"};
inline constexpr TStringEntry Middlename{0, "Middlename"};
inline constexpr TStringEntry Address{0, "Address"};
inline constexpr TStringEntry Address2Caption{0, "Address 2"};
inline constexpr TStringEntry Address2{0, "Address2"};
inline constexpr TStringEntry Address3Caption{0, "Address 3"};
inline constexpr TStringEntry Address3{0, "Address3"};
inline constexpr TStringEntry PostalCode{0, "Postal Code"};
inline constexpr TStringEntry Postalcode{0, "Postalcode"};
inline constexpr TStringEntry City{0, "City"};
inline constexpr TStringEntry County{0, "County"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry PhoneHome{0, "Phone Home"};
inline constexpr TStringEntry PhoneWork{0, "Phone Work"};
inline constexpr TStringEntry Mobile{0, "Mobile"};
inline constexpr TStringEntry EMail{0, "E-mail"};
inline constexpr TStringEntry Email{0, "Email"};
inline constexpr TStringEntry DOB{0, "DOB"};
inline constexpr TStringEntry Gender{0, "Gender"};
inline constexpr TStringEntry ForeignID{0, "ForeignID"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry District{0, "District"};
inline constexpr TStringEntry PlayCounty{0, "Play County"};
inline constexpr TStringEntry PlayCountyHeading{0, "Pl.Cty"};
inline constexpr TStringEntry SL{0, "SL"};
inline constexpr TStringEntry DL{0, "DL"};
inline constexpr TStringEntry Level1{0, "Level1"};
inline constexpr TStringEntry Level2{0, "Level2"};
inline constexpr TStringEntry Level3{0, "Level3"};
inline constexpr TStringEntry Rating1Caption{0, "Rating 1"};
inline constexpr TStringEntry Rating2Caption{0, "Rating 2"};
inline constexpr TStringEntry Rating3Caption{0, "Rating 3"};
inline constexpr TStringEntry RatingPCaption{0, "Rating P"};
inline constexpr TStringEntry Rating1{0, "Rating1"};
inline constexpr TStringEntry Rating2{0, "Rating2"};
inline constexpr TStringEntry Rating3{0, "Rating3"};
inline constexpr TStringEntry RatingP{0, "RatingP"};
inline constexpr TStringEntry ZRPS{0, "ZRP S"};
inline constexpr TStringEntry ZRPD{0, "ZRP D"};
inline constexpr TStringEntry NumEvents{0, "Num. Events"};
inline constexpr TStringEntry Ev{0, "Ev."};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Availability{0, "Availability"};
inline constexpr TStringEntry Av{0, "Av."};
inline constexpr TStringEntry PlayPrevWeek{0, "Play prev. week"};
inline constexpr TStringEntry PrWk{0, "PrWk"};
inline constexpr TStringEntry EntryDate{0, "Entry Date"};
inline constexpr TStringEntry EntryInfo{0, "Entry Info"};
inline constexpr TStringEntry EntryMethod{0, "Entry Method"};
inline constexpr TStringEntry Fee{0, "Fee"};
inline constexpr TStringEntry Due{0, "Due"};
inline constexpr TStringEntry Memo{0, "Memo"};
inline constexpr TStringEntry Validation{0, "Validation"};
inline constexpr TStringEntry Weight{0, "Weight"};
inline constexpr TStringEntry ParaClass{0, "Para Class"};
inline constexpr TStringEntry ParaStatus{0, "Para Status"};
inline constexpr TStringEntry MemberIDFederation{0, "KXAD"};
inline constexpr TStringEntry MemberID{0, "Member ID"};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry OrderName{0, "Name"};
inline constexpr TStringEntry OrderNo{0, "No."};
inline constexpr TStringEntry OrderPostalCode{0, "Postal Code"};
inline constexpr TStringEntry OrderClub{0, "Club"};
inline constexpr TStringEntry OrderCountry{0, "Country"};
inline constexpr TStringEntry OrderDOB{0, "DOB"};
}  // namespace str::playerfields

// Field codes of the players list with a meaning of their own in the report and the sheet.
enum : int32_t {
  pfNo = 1,
  pfMemo = 26,
  pfNumEvents = 27,
  pfEntryInfo = 42,
  pfAvailability = 43,
  pfEvents = 99,
  pfEntryFormItem = 100000,  // + the entry-form item's id
};

// What decides which fields the players list offers: the edition, the tournament's
// organization, sport and switches, the organization profile and the main window's captions.
struct TPlayerFieldSettings {
  int Edition = 0;
  int32_t Organization = 0;
  int32_t Sport = 0;
  bool UseBackNr = false;
  bool ShowForeignID = false;
  bool UseDoublesLevel = true;
  bool UseMixedLevel = false;
  bool UseDoublesRating = true;
  bool UseMixedRating = false;
  bool OrgUsesClubs = true;
  bool OrgUsesLevels = true;
  bool OrgUsesRating = true;
  bool OrgUsesZRP = false;
  bool OrgUsesPlayerValidation = false;
  bool OrgUsesParaClasses = false;
  bool CityStatePostalCodeOrder = false;
  QString MemberIDCaption = QStringLiteral("Member ID");
  QString LevelCaption = QStringLiteral("Level");
  // The tournament's entry-form items in their order: id and field name.
  std::vector<std::pair<int32_t, QString>> EntryFormItems;

  // The settings of the open tournament and the running program.
  static TPlayerFieldSettings Of(const TTournament& tournament);
};

// One field row of the list: its code (the tag of the report's value control), the caption
// in the dialog's list, the column heading and the column width in 96-dpi pixels.
struct TPlayerField {
  int32_t Code = 0;
  QString Caption;
  QString Heading;
  int Width = 0;
  bool operator==(const TPlayerField&) const = default;
};

// The field rows offered, in list order.
std::vector<TPlayerField> PlayerFieldRows(const TPlayerFieldSettings& settings);

// An order of the list with its sort code: 0 name, 1 number, 2 postal code, 3 club,
// 4 country, 5 date of birth.
struct TPlayerOrder {
  QString Caption;
  int SortCode = 0;
};
std::vector<TPlayerOrder> PlayerOrders(int edition);
void SortPlayersBy(TPlayerList& list, int sortCode);
