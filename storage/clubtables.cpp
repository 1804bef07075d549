#include "storage/clubtables.h"

#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/tablemapping.h"

namespace {
using K = TFieldKind;

const std::vector<TFieldMap<TDistrict>>& DistrictFields() {
  using D = TDistrict;
  static const std::vector<TFieldMap<D>> fields = {
      {"name", K::String, [](const D& d) { return QVariant(d.Name); },
       [](D& d, const QVariant& v) { d.Name = v.toString(); }},
      {"code", K::String, [](const D& d) { return QVariant(d.Code); },
       [](D& d, const QVariant& v) { d.Code = v.toString(); }},
      {"abbreviation", K::String, [](const D& d) { return QVariant(d.Abbreviation); },
       [](D& d, const QVariant& v) { d.Abbreviation = v.toString(); }},
  };
  return fields;
}

// A text column of the club and the model field behind it.
TFieldMap<TClub> ClubText(const char* name, QString TClub::*field, TFieldKind kind = K::String) {
  return {name, kind, [field](const TClub& c) { return QVariant(c.*field); },
          [field](TClub& c, const QVariant& v) { c.*field = v.toString(); }};
}

const std::vector<TFieldMap<TClub>>& ClubFields() {
  static const std::vector<TFieldMap<TClub>> fields = {
      ClubText("name", &TClub::Name),
      ClubText("clubid", &TClub::ClubID),
      {"district", K::Reference, [](const TClub& c) { return QVariant(IdOf(c.District())); },
       [](TClub& c, const QVariant& v) { c.SetDistrict(ById(c.Tournament()->Districts(), v.toInt())); }},
      ClubText("abbreviation", &TClub::Abbreviation),
      ClubText("contact", &TClub::Contact),
      ClubText("address", &TClub::Address),
      ClubText("address2", &TClub::Address2),
      ClubText("address3", &TClub::Address3),
      ClubText("postalcode", &TClub::PostalCode),
      ClubText("city", &TClub::City),
      ClubText("state", &TClub::State),
      {"countryid", K::Reference, [](const TClub& c) { return QVariant(IdOf(c.Country)); },
       [](TClub& c, const QVariant& v) { c.Country = ById(c.Tournament()->Countries(), v.toInt()); }},
      ClubText("phone", &TClub::Phone),
      ClubText("mobile", &TClub::Mobile),
      ClubText("fax", &TClub::Fax),
      ClubText("email", &TClub::Email),
      ClubText("website", &TClub::Website),
      ClubText("memo", &TClub::Memo, K::Memo),
  };
  return fields;
}
}  // namespace

// ---- single records ----------------------------------------------------------------------------

void SaveDistrict(TDM& dm, TDistrict* district) {
  SaveItem(dm, "district", DistrictFields(), district);
}
void DeleteDistrict(TDM& dm, TDistrict* district) {
  DeleteRecord(dm, Table("district"), district->ID());
}
void SaveClub(TDM& dm, TClub* club) {
  SaveItem(dm, "club", ClubFields(), club);
}
void DeleteClub(TDM& dm, TClub* club) {
  DeleteRecord(dm, Table("club"), club->ID());
}

void BatchSaveClubs(TDM& dm, TKorvelTransaction& transaction) {
  static const std::vector<const char*> updateColumns = {"name", "clubid"};
  BatchSaveFields(dm, dm.BulkCommit(), "club", ClubFields(), FieldNames(ClubFields()), updateColumns,
                  transaction.ClubListSave);
}

// ---- loading -----------------------------------------------------------------------------------

void LoadDistricts(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from district"), tournament.Districts(), DistrictFields());
}
void LoadClubs(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from club"), tournament.Clubs(), ClubFields());
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectClubTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  JX_CONNECT_HOOKS(tournament, dm, District);
  JX_CONNECT_HOOKS(tournament, dm, Club);
  dm.BulkCommit().SetWriter(TBulkQueue::ClubListSave, [m](TKorvelTransaction& t) { BatchSaveClubs(*m, t); });
}
