#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class TReportColumn;
class TStageEntryList;
class TTournament;

namespace str::entryfields {
inline constexpr TStringEntry Note{0, "Note"};
inline constexpr TStringEntry OrderName{0, "Name"};
inline constexpr TStringEntry OrderRating{0, "Rating"};
inline constexpr TStringEntry OrderRanking{0, "Ranking"};
inline constexpr TStringEntry OrderPoints{0, "Points"};
inline constexpr TStringEntry OrderLevel{0, "Level"};
inline constexpr TStringEntry OrderClub{0, "Club"};
inline constexpr TStringEntry OrderCounty{0, "County"};
inline constexpr TStringEntry OrderDistrict{0, "District"};
inline constexpr TStringEntry OrderState{0, "State"};
inline constexpr TStringEntry OrderCountry{0, "Country"};
inline constexpr TStringEntry OrderNumber{0, "Number"};
inline constexpr TStringEntry OrderEntryDate{0, "Entry Date"};
inline constexpr TStringEntry OrderAcceptOrder{0, "Accept Order"};
}  // namespace str::entryfields

// Column ids of the entry lists with a meaning of their own.
enum : int32_t {
  ecNote = 3,
  ecName = 4,
  ecEntryInfo = 98,
  ecAvailability = 299,
  ecPartner = 1000,  // a partner row's control carries the column id + 1000
};

// What decides which entry columns the entry list offers: the tournament's organization
// and sport and the organization profile's switches.
struct TEntryFieldSettings {
  int32_t Organization = 0;
  int32_t Sport = 0;
  bool UseLevels = true;
  bool UseRating = true;
  bool UseZRP = false;
  bool UseUTR = false;
  bool UsePoints = true;
  bool UseClubs = true;
  bool UseParaClasses = false;
  QString LevelTerm = QStringLiteral("Level");  // the sport's word for a level ("Grade")

  static TEntryFieldSettings Of(const TTournament& tournament);
};

// The column ids offered, in list order.
std::vector<int32_t> EntryFieldIDs(const TEntryFieldSettings& settings);

// One field row: the tournament's column and the caption the list shows.
struct TEntryField {
  const TReportColumn* Column = nullptr;
  QString Caption;
};
// The offered columns that the tournament has, with their captions ("Note" for 3, the
// level word for 9 in judo).
std::vector<TEntryField> EntryFieldRows(const TTournament& tournament, const TEntryFieldSettings& settings);

// An order of the entry list with the number of its sort.
struct TEntryOrder {
  QString Caption;
  int32_t SortCode = 0;
};
std::vector<TEntryOrder> EntryOrders(int32_t organization);

// Sorts stage entries by a sort number: 0 name, 1 rating, 2 ranking, 3 points, 4 level,
// 5 club, 6 county, 7 district, 8 state, 9 country, 10 number, 11 entry date, 12 accept
// order; any other number sorts by name.
void SortStageEntriesBy(TStageEntryList& list, int32_t sortCode);
