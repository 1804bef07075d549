#include "reports/lists/playerfields.h"

#include "foundation/programcontext.h"
#include "model/information/entryformitem.h"
#include "model/kernel/tournament.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/organization.h"

namespace {
constexpr int32_t kJudo = 13;
constexpr int32_t kLTA = 17;
constexpr int32_t kKNLTB = 104;

bool IsFederation(int edition) {
  return edition == edRERUD || edition == edDEZURA || edition == edMVJX || edition == edRUREDI ||
         edition == edZIVOVA || edition == edRURODE;
}
}  // namespace

TPlayerFieldSettings TPlayerFieldSettings::Of(const TTournament& tournament) {
  const TOrganizationProfile& profile = OrganizationProfile();
  TPlayerFieldSettings s;
  s.Edition = Program().Edition;
  s.Organization = tournament.Organization();
  s.Sport = tournament.Sport();
  s.UseBackNr = tournament.UseBackNr;
  s.ShowForeignID = tournament.ShowForeignID;
  s.UseDoublesLevel = tournament.UseDoublesLevel;
  s.UseMixedLevel = tournament.UseMixedLevel;
  s.UseDoublesRating = tournament.UseDoublesRating;
  s.UseMixedRating = tournament.UseMixedRating;
  s.OrgUsesClubs = profile.UseClubs;
  s.OrgUsesLevels = profile.UseLevels;
  s.OrgUsesRating = profile.UseRating;
  s.OrgUsesZRP = profile.UseZRP;
  s.OrgUsesPlayerValidation = profile.UsePlayerValidation;
  s.OrgUsesParaClasses = profile.UseParaClasses;
  // The main window's program-wide captions, as it sets them when it is created.
  const int32_t org = s.Organization;
  s.CityStatePostalCodeOrder = org == kLTA || org == 31 || org == 138 || org == 145;
  s.MemberIDCaption =
      LoadStr(IsFederation(s.Edition) ? str::playerfields::MemberIDFederation : str::playerfields::MemberID);
  s.LevelCaption = org == kLTA ? LoadStr(str::playerfields::Rating) : Program().LevelTerm;
  for (const TEntryFormItem* item : tournament.EntryFormItems())
    s.EntryFormItems.emplace_back(item->ID(), item->FieldName);
  return s;
}

std::vector<TPlayerField> PlayerFieldRows(const TPlayerFieldSettings& s) {
  namespace t = str::playerfields;
  std::vector<TPlayerField> rows;
  auto add = [&rows](int32_t code, const TStringEntry& caption, const TStringEntry& heading, int width) {
    rows.push_back({code, LoadStr(caption), LoadStr(heading), width});
  };
  auto addText = [&rows](int32_t code, const QString& caption, const QString& heading, int width) {
    rows.push_back({code, caption, heading, width});
  };
  const bool judo = s.Sport == kJudo;
  add(1, t::No, t::No, 37);
  if (s.UseBackNr)
    add(45, t::BackNr, t::BackNrHeading, 40);
  add(39, t::Name, t::Name, 100);
  add(40, t::Firstname, t::Firstname, 80);
  add(41, t::MiddleName, t::Middlename, 40);
  add(3, t::Address, t::Address, 200);
  add(91, t::Address2Caption, t::Address2, 150);
  add(92, t::Address3Caption, t::Address3, 150);
  if (!s.CityStatePostalCodeOrder)
    add(4, t::PostalCode, t::Postalcode, 60);
  add(5, t::City, t::City, 130);
  if (s.Organization == kLTA)
    add(6, t::County, t::County, 37);
  else
    add(6, t::State, t::State, 37);
  if (s.CityStatePostalCodeOrder)
    add(4, t::PostalCode, t::Postalcode, 60);
  add(7, t::Country, t::Country, 100);
  add(8, t::PhoneHome, t::PhoneHome, 90);
  add(9, t::PhoneWork, t::PhoneWork, 90);
  add(10, t::Mobile, t::Mobile, 90);
  add(11, t::EMail, t::Email, 200);
  add(12, t::DOB, t::DOB, 80);
  add(13, t::Gender, t::Gender, 20);
  addText(14, s.MemberIDCaption, s.MemberIDCaption, 80);
  if (s.ShowForeignID)
    add(53, t::ForeignID, t::ForeignID, 120);
  if (s.OrgUsesClubs) {
    add(15, t::Club, t::Club, 130);
    add(16, t::District, t::District, 40);
  }
  if (s.Organization == kLTA)
    add(35, t::PlayCounty, t::PlayCountyHeading, 40);
  if (s.OrgUsesLevels) {
    if (judo)
      addText(17, s.LevelCaption, s.LevelCaption, 20);
    else
      add(17, t::SL, t::Level1, 20);
    if (s.UseDoublesLevel)
      add(18, t::DL, t::Level2, 20);
    // The mixed level shows "DL" in the list as well.
    if (s.UseMixedLevel)
      add(19, t::DL, t::Level3, 20);
  }
  if (s.OrgUsesRating) {
    add(20, t::Rating1Caption, t::Rating1, 40);
    if (s.UseDoublesRating)
      add(21, t::Rating2Caption, t::Rating2, 40);
    if (s.UseMixedRating)
      add(22, t::Rating3Caption, t::Rating3, 40);
    if (s.Organization == kKNLTB)
      add(63, t::RatingPCaption, t::RatingP, 40);
  }
  if (s.OrgUsesZRP) {
    add(125, t::ZRPS, t::ZRPS, 40);
    add(126, t::ZRPD, t::ZRPD, 40);
  }
  add(27, t::NumEvents, t::Ev, 30);
  add(99, t::Events, t::Events, 30);
  add(43, t::Availability, t::Av, 30);
  if (s.Organization == 1 || s.Organization == kKNLTB)
    add(47, t::PlayPrevWeek, t::PrWk, 40);
  add(30, t::EntryDate, t::EntryDate, 100);
  add(42, t::EntryInfo, t::EntryInfo, 250);
  add(61, t::EntryMethod, t::EntryMethod, 80);
  add(28, t::Fee, t::Fee, 50);
  add(29, t::Due, t::Due, 50);
  add(26, t::Memo, t::Memo, 250);
  if (s.OrgUsesPlayerValidation)
    add(103, t::Validation, t::Validation, 160);
  if (judo)
    add(52, t::Weight, t::Weight, 60);
  if (s.OrgUsesParaClasses) {
    add(59, t::ParaClass, t::ParaClass, 50);
    add(60, t::ParaStatus, t::ParaStatus, 50);
  }
  for (const auto& [id, name] : s.EntryFormItems)
    addText(pfEntryFormItem + id, name, name, 80);
  return rows;
}

std::vector<TPlayerOrder> PlayerOrders(int edition) {
  namespace t = str::playerfields;
  if (IsFederation(edition))
    return {{LoadStr(t::OrderName), 0},
            {LoadStr(t::OrderNo), 1},
            {LoadStr(t::OrderCountry), 4},
            {LoadStr(t::OrderDOB), 5}};
  return {{LoadStr(t::OrderName), 0},
          {LoadStr(t::OrderNo), 1},
          {LoadStr(t::OrderPostalCode), 2},
          {LoadStr(t::OrderClub), 3},
          {LoadStr(t::OrderCountry), 4}};
}

void SortPlayersBy(TPlayerList& list, int sortCode) {
  switch (sortCode) {
    case 0:
      list.SortName();
      break;
    case 1:
      list.SortNr();
      break;
    case 2:
      list.SortPostalCode();
      break;
    case 3:
      list.SortClub();
      break;
    case 4:
      list.SortCountry();
      break;
    case 5:
      list.SortDOB();
      break;
    default:
      break;
  }
}
