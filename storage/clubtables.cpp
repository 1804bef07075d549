#include "storage/clubtables.h"

#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchofficial.h"
#include "model/matches/official.h"
#include "model/matches/officialfunction.h"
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

const std::vector<TFieldMap<TClub>>& ClubFields() {
  static const std::vector<TFieldMap<TClub>> fields = {
      MemberField("name", K::String, &TClub::Name),
      MemberField("clubid", K::String, &TClub::ClubID),
      {"district", K::Reference, [](const TClub& c) { return QVariant(IdOf(c.District())); },
       [](TClub& c, const QVariant& v) { c.SetDistrict(ById(c.Tournament()->Districts(), v.toInt())); }},
      MemberField("abbreviation", K::String, &TClub::Abbreviation),
      MemberField("contact", K::String, &TClub::Contact),
      MemberField("address", K::String, &TClub::Address),
      MemberField("address2", K::String, &TClub::Address2),
      MemberField("address3", K::String, &TClub::Address3),
      MemberField("postalcode", K::String, &TClub::PostalCode),
      MemberField("city", K::String, &TClub::City),
      MemberField("state", K::String, &TClub::State),
      {"countryid", K::Reference, [](const TClub& c) { return QVariant(IdOf(c.Country)); },
       [](TClub& c, const QVariant& v) { c.Country = ById(c.Tournament()->Countries(), v.toInt()); }},
      MemberField("phone", K::String, &TClub::Phone),
      MemberField("mobile", K::String, &TClub::Mobile),
      MemberField("fax", K::String, &TClub::Fax),
      MemberField("email", K::String, &TClub::Email),
      MemberField("website", K::String, &TClub::Website),
      MemberField("memo", K::Memo, &TClub::Memo),
  };
  return fields;
}
const std::vector<TFieldMap<TOfficial>>& OfficialFields() {
  using O = TOfficial;
  static const std::vector<TFieldMap<O>> fields = {
      MemberField("lastname", K::String, &O::Name),
      MemberField("firstname", K::String, &O::FirstName),
      MemberField("middlename", K::String, &O::MiddleName),
      MemberField("asianname", K::Boolean, &O::HasAsianName),
      MemberField("phone", K::String, &O::PhoneHome),
      MemberField("office", K::String, &O::PhoneOffice),
      MemberField("mobile", K::String, &O::Mobile),
      MemberField("email", K::String, &O::Email),
      {"countryid", K::Reference, [](const O& o) { return QVariant(IdOf(o.Country)); },
       [](O& o, const QVariant& v) { o.Country = ById(o.Tournament()->Countries(), v.toInt()); }},
      {"club", K::Reference, [](const O& o) { return QVariant(IdOf(o.Club)); },
       [](O& o, const QVariant& v) { o.Club = ById(o.Tournament()->Clubs(), v.toInt()); }},
      MemberField("state", K::String, &O::State),
      MemberField("certification", K::Integer, &O::Certification),
      // Through the setters, which store today for a zero date.
      {"startdate", K::DateTime, [](const O& o) { return QVariant(double(o.StartDate())); },
       [](O& o, const QVariant& v) { o.SetStartDate(v.toDouble()); }},
      {"enddate", K::DateTime, [](const O& o) { return QVariant(double(o.EndDate())); },
       [](O& o, const QVariant& v) { o.SetEndDate(v.toDouble()); }},
      MemberField("qorfunction", K::Integer, &O::QORfunction),
      MemberField("remarks", K::String, &O::Remarks),
      MemberField("workedqualies", K::Boolean, &O::WorkedQualies),
      MemberField("evaluation", K::Boolean, &O::Evaluation),
      MemberField("chairumpirecertification", K::Integer, &O::ChairUmpireCertification),
      MemberField("chiefumpirecertification", K::Integer, &O::ChiefUmpireCertification),
      MemberField("refereecertification", K::Integer, &O::RefereeCertification),
      MemberField("officialid", K::String, &O::OfficialID),
  };
  return fields;
}

const std::vector<TFieldMap<TMatchOfficial>>& MatchOfficialFields() {
  using M = TMatchOfficial;
  static const std::vector<TFieldMap<M>> fields = {
      {"match", K::Reference, [](const M& m) { return QVariant(IdOf(m.Match())); },
       [](M& m, const QVariant& v) { m.SetMatch(ById(m.Tournament()->Matches(), v.toInt())); }},
      {"official", K::Reference, [](const M& m) { return QVariant(IdOf(m.Official())); },
       [](M& m, const QVariant& v) { m.SetOfficial(ById(m.Tournament()->Officials(), v.toInt())); }},
      {"officialfunction", K::Reference, [](const M& m) { return QVariant(IdOf(m.OfficialFunction)); },
       [](M& m, const QVariant& v) {
         m.OfficialFunction = ById(m.Tournament()->OfficialFunctions(), v.toInt());
       }},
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

void SaveOfficial(TDM& dm, TOfficial* official) {
  SaveItem(dm, "Official", OfficialFields(), official);
}
void DeleteOfficial(TDM& dm, TOfficial* official) {
  if (official->ID() != 0)
    DeleteRecord(dm, Table("Official"), official->ID());
}
void SaveMatchOfficial(TDM& dm, TMatchOfficial* item) {
  SaveItem(dm, "matchofficial", MatchOfficialFields(), item);
}
void DeleteMatchOfficial(TDM& dm, TMatchOfficial* item) {
  DeleteRecord(dm, Table("matchofficial"), item->ID());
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

void LoadOfficials(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from Official"), tournament.Officials(), OfficialFields());
}

void LoadOfficialFunctions(TDM& dm, TTournament& tournament) {
  TSectionRows rows(dm, QStringLiteral("select id,name from OfficialFunction"));
  while (rows.Next()) {
    TOfficialfunction* function = tournament.OfficialFunctions().Add();
    function->SetID(rows.Integer("id"));
    function->Name = rows.Text("name");
  }
}

void LoadMatchOfficials(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from matchofficial"), tournament.MatchOfficials(),
           MatchOfficialFields());
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectClubTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  JX_CONNECT_HOOKS(tournament, dm, District);
  JX_CONNECT_HOOKS(tournament, dm, Club);
  JX_CONNECT_HOOKS(tournament, dm, Official);
  JX_CONNECT_HOOKS(tournament, dm, MatchOfficial);
  dm.BulkCommit().SetWriter(TBulkQueue::ClubListSave, [m](TKorvelTransaction& t) { BatchSaveClubs(*m, t); });
}
