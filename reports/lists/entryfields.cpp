#include "reports/lists/entryfields.h"

#include "foundation/programcontext.h"
#include "model/events/stageentrylist.h"
#include "model/information/reportcolumn.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"

namespace {
constexpr int32_t kEntryFieldsLTA = 17;
constexpr int32_t kEntryFields31 = 31;
}  // namespace

TEntryFieldSettings TEntryFieldSettings::Of(const TTournament& tournament) {
  const TOrganizationProfile& profile = OrganizationProfile();
  TEntryFieldSettings s;
  s.Organization = tournament.Organization();
  s.Sport = tournament.Sport();
  s.UseLevels = profile.UseLevels;
  s.UseRating = profile.UseRating;
  s.UseZRP = profile.UseZRP;
  s.UseUTR = profile.UseUTR;
  s.UsePoints = profile.UsePoints;
  s.UseClubs = profile.UseClubs;
  s.UseParaClasses = profile.UseParaClasses;
  s.LevelTerm = Program().LevelTerm;
  return s;
}

std::vector<int32_t> EntryFieldIDs(const TEntryFieldSettings& s) {
  const int32_t org = s.Organization;
  std::vector<int32_t> ids{4, 13, 14};
  auto add = [&ids](bool when, std::initializer_list<int32_t> more) {
    if (when)
      ids.insert(ids.end(), more);
  };
  add(s.UseLevels, {9});
  add(s.UseRating, {10});
  add(true, {11});
  add(s.UseZRP, {115});
  add(s.UseUTR, {117});
  add(org == kEntryFieldsLTA, {84});
  add(org == kEntryFields31, {63, 62});
  add(s.UsePoints, {12});
  add(true, {7});
  add(s.UseClubs, {15, 16});
  add(org == kEntryFieldsLTA, {18, 59});
  add(org != kEntryFieldsLTA, {17});
  add(true, {19});
  add(s.Sport == sportBadminton, {204});
  add(true, {20, 52, 53, 54, 58, 202, 203, 29});
  add(true, {ecNote, ecEntryInfo});
  add(true, {ecAvailability});
  add(org == 1 || org == 104, {114});
  add(s.Sport == sportJudo, {49});
  add(s.UseParaClasses, {50, 51});
  return ids;
}

std::vector<TEntryField> EntryFieldRows(const TTournament& tournament, const TEntryFieldSettings& s) {
  std::vector<TEntryField> rows;
  for (const int32_t id : EntryFieldIDs(s)) {
    const TReportColumn* column = tournament.EntryColumns().ItemByID(id);
    if (!column)
      continue;
    QString caption = column->Caption;
    if (id == ecNote)
      caption = LoadStr(str::entryfields::Note);
    else if (id == 9 && s.Sport == sportJudo)
      caption = s.LevelTerm;
    rows.push_back({column, caption});
  }
  return rows;
}

std::vector<TEntryOrder> EntryOrders(int32_t organization) {
  namespace t = str::entryfields;
  std::vector<TEntryOrder> orders{{LoadStr(t::OrderName), 0},
                                  {LoadStr(t::OrderRating), 1},
                                  {LoadStr(t::OrderRanking), 2},
                                  {LoadStr(t::OrderPoints), 3}};
  if (organization != kEntryFieldsLTA)
    orders.push_back({LoadStr(t::OrderLevel), 4});
  orders.push_back({LoadStr(t::OrderClub), 5});
  if (organization == kEntryFieldsLTA) {
    orders.push_back({LoadStr(t::OrderCounty), 6});
  } else {
    orders.push_back({LoadStr(t::OrderDistrict), 7});
    orders.push_back({LoadStr(t::OrderState), 8});
  }
  orders.push_back({LoadStr(t::OrderCountry), 9});
  orders.push_back({LoadStr(t::OrderNumber), 10});
  orders.push_back({LoadStr(t::OrderEntryDate), 11});
  orders.push_back({LoadStr(t::OrderAcceptOrder), 12});
  return orders;
}

void SortStageEntriesBy(TStageEntryList& list, int32_t sortCode) {
  switch (sortCode) {
    case 1:
      return list.SortSeedRating();
    case 2:
      return list.SortSeedRanking();
    case 3:
      return list.SortSeedPoints();
    case 4:
      return list.SortLevel();
    case 5:
      return list.SortClub();
    case 6:
      return list.SortCounty();
    case 7:
      return list.SortDistrict();
    case 8:
      return list.SortState();
    case 9:
      return list.SortCountry();
    case 10:
      return list.SortNr();
    case 11:
      return list.SortEntryDate();
    case 12:
      return list.SortAcceptType();
    default:
      return list.SortName();
  }
}
