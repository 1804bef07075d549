#include "storage/locationtables.h"

#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/venue/availability.h"
#include "model/venue/court.h"
#include "model/venue/courttype.h"
#include "model/venue/location.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/savepoint.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {
using K = TFieldKind;

const std::vector<TFieldMap<TLocation>>& LocationFields() {
  static const std::vector<TFieldMap<TLocation>> fields = {
      {"name", K::String, [](const TLocation& l) { return QVariant(l.Name); },
       [](TLocation& l, const QVariant& v) { l.Name = v.toString(); }},
      {"address", K::String, [](const TLocation& l) { return QVariant(l.Address); },
       [](TLocation& l, const QVariant& v) { l.Address = v.toString(); }},
      {"postalcode", K::String, [](const TLocation& l) { return QVariant(l.PostalCode); },
       [](TLocation& l, const QVariant& v) { l.PostalCode = v.toString(); }},
      {"city", K::String, [](const TLocation& l) { return QVariant(l.City); },
       [](TLocation& l, const QVariant& v) { l.City = v.toString(); }},
      {"state", K::String, [](const TLocation& l) { return QVariant(l.State); },
       [](TLocation& l, const QVariant& v) { l.State = v.toString(); }},
      {"phone", K::String, [](const TLocation& l) { return QVariant(l.Phone); },
       [](TLocation& l, const QVariant& v) { l.Phone = v.toString(); }},
      {"countryid", K::Reference, [](const TLocation& l) { return QVariant(IdOf(l.Country)); },
       [](TLocation& l, const QVariant& v) { l.Country = ById(l.Tournament()->Countries(), v.toInt()); }},
  };
  return fields;
}

const std::vector<TFieldMap<TCourtType>>& CourtTypeFields() {
  static const std::vector<TFieldMap<TCourtType>> fields = {
      {"name", K::String, [](const TCourtType& c) { return QVariant(c.Name); },
       [](TCourtType& c, const QVariant& v) { c.Name = v.toString(); }},
  };
  return fields;
}

// The current match is read in a later pass, after the matches exist.
const std::vector<TFieldMap<TCourt>>& CourtFields() {
  static const std::vector<TFieldMap<TCourt>> fields = {
      {"name", K::String, [](const TCourt& c) { return QVariant(c.Name); },
       [](TCourt& c, const QVariant& v) { c.Name = v.toString(); }},
      {"location", K::Reference, [](const TCourt& c) { return QVariant(IdOf(c.Location())); },
       [](TCourt& c, const QVariant& v) { c.SetLocation(ById(c.Tournament()->Locations(), v.toInt())); }},
      {"courtsurface", K::Integer, [](const TCourt& c) { return QVariant(c.CourtSurface); },
       [](TCourt& c, const QVariant& v) { c.CourtSurface = v.toInt(); }},
      {"playermatch", K::Reference, [](const TCourt& c) { return QVariant(IdOf(c.Match())); }},
      {"sortorder", K::Integer, [](const TCourt& c) { return QVariant(c.SortOrder); },
       [](TCourt& c, const QVariant& v) { c.SortOrder = v.toInt(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TAvailability>>& AvailabilityFields() {
  static const std::vector<TFieldMap<TAvailability>> fields = {
      {"objecttype", K::Integer, [](const TAvailability& a) { return QVariant(a.ObjectType); },
       [](TAvailability& a, const QVariant& v) { a.ObjectType = v.toInt(); }},
      {"objectid", K::Integer, [](const TAvailability& a) { return QVariant(a.ObjectID); },
       [](TAvailability& a, const QVariant& v) { a.ObjectID = v.toInt(); }},
      {"day", K::DateTime, [](const TAvailability& a) { return QVariant(double(a.Date)); },
       [](TAvailability& a, const QVariant& v) { a.Date = v.toDouble(); }},
      {"availability", K::Blob,
       [](const TAvailability& a) { return QVariant(AvailabilityBytes(a.AvailabilityBits)); },
       [](TAvailability& a, const QVariant& v) {
         a.AvailabilityBits = AvailabilityFromBytes(v.toByteArray());
       }},
  };
  return fields;
}
}  // namespace

QByteArray AvailabilityBytes(const TAvailabilityBits& bits) {
  return QByteArray(reinterpret_cast<const char*>(bits.data()), qsizetype(bits.size()));
}

TAvailabilityBits AvailabilityFromBytes(const QByteArray& bytes) {
  TAvailabilityBits bits{};
  for (qsizetype i = 0; i < qsizetype(bits.size()) && i < bytes.size(); ++i)
    bits[size_t(i)] = static_cast<uint8_t>(bytes[i]);
  return bits;
}

// ---- single records ----------------------------------------------------------------------------

void SaveLocation(TDM& dm, TLocation* location) {
  location->SetID(
      SaveFields(dm, Table("location"), LocationFields(), FieldNames(LocationFields()), *location));
}

void DeleteLocation(TDM& dm, TLocation* location) {
  InSavepoint(dm, "deletelocation", [&] {
    SQLite::Statement times(dm.Connection(), "DELETE FROM [tournamenttime] WHERE [location] = @id");
    times.bind("@id", location->ID());
    times.exec();
    DeleteRecord(dm, Table("location"), location->ID());
  });
}

void SaveCourtType(TDM& dm, TCourtType* courtType) {
  courtType->SetID(
      SaveFields(dm, Table("courttype"), CourtTypeFields(), FieldNames(CourtTypeFields()), *courtType));
}

void DeleteCourtType(TDM& dm, TCourtType* courtType) {
  DeleteRecord(dm, Table("courttype"), courtType->ID());
}

void SaveCourt(TDM& dm, TCourt* court) {
  court->SetID(SaveFields(dm, Table("court"), CourtFields(), FieldNames(CourtFields()), *court));
}

void DeleteCourt(TDM& dm, TCourt* court) {
  DeleteRecord(dm, Table("court"), court->ID());
}

void SaveAvailability(TDM& dm, TAvailability* availability) {
  availability->SetID(SaveFields(dm, Table("availability"), AvailabilityFields(),
                                 FieldNames(AvailabilityFields()), *availability));
}

void DeleteAvailability(TDM& dm, TAvailability* availability) {
  DeleteRecord(dm, Table("availability"), availability->ID());
}

void BatchSaveAvailabilities(TDM& dm, TKorvelTransaction& transaction) {
  BatchSaveFields(dm, dm.BulkCommit(), "availability", AvailabilityFields(), FieldNames(AvailabilityFields()),
                  transaction.AvailabilityListSave);
}

// ---- loading -----------------------------------------------------------------------------------

void LoadLocations(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from location"), tournament.Locations(), LocationFields());
}

void LoadCourtTypes(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from courttype"), tournament.CourtTypes(), CourtTypeFields());
}

void LoadCourts(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from court"), tournament.Courts(), CourtFields());
}

void LoadAvailabilities(TDM& dm, TTournament& tournament, int32_t objectType) {
  LoadRows(dm, QStringLiteral("select * from availability where objecttype = %1").arg(objectType),
           tournament.Availabilities(), AvailabilityFields(),
           [](TAvailability& availability, const TSectionRows&) { availability.LinkToObject(); });
}

void LoadCourtMatches(TDM& dm, TTournament& tournament) {
  TSectionRows rows(dm, QStringLiteral("select id,playermatch from court"));
  while (rows.Next())
    if (TCourt* court = ById(tournament.Courts(), rows.Integer("id")))
      court->SetMatch(ById(tournament.Matches(), rows.Integer("playermatch")));
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectLocationTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  JX_CONNECT_HOOKS(tournament, dm, Location);
  JX_CONNECT_HOOKS(tournament, dm, CourtType);
  JX_CONNECT_HOOKS(tournament, dm, Court);
  JX_CONNECT_HOOKS(tournament, dm, Availability);
  dm.BulkCommit().SetWriter(TBulkQueue::AvailabilityListSave,
                            [m](TKorvelTransaction& t) { BatchSaveAvailabilities(*m, t); });
}
