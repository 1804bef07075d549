#include "people/playerdbimportwriter.h"

#include "people/importplayer.h"
#include "storage/playerdatabase.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {
bool GivesColumn(const std::vector<const char*>& given, const char* column) {
  for (const char* c : given)
    if (qstrcmp(c, column) == 0)
      return true;
  return false;
}

// A value that the writers leave NULL: an empty text, 0 or false.
bool IsEmptyValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString:
      return value.toString().isEmpty();
    case QMetaType::Bool:
      return !value.toBool();
    case QMetaType::Double:
      return value.toDouble() == 0;
    default:
      return value.toLongLong() == 0;
  }
}
}  // namespace

std::vector<std::pair<const char*, QVariant>> PlayerDBImportValues(const TImportPlayer& p,
                                                                   const std::vector<const char*>& given) {
  const std::pair<const char*, QVariant> all[] = {
      {"name", p.Name},
      {"firstname", p.FirstName},
      {"middlename", p.MiddleName},
      {"address", p.Address},
      {"address2", p.Address2},
      {"address3", p.Address3},
      {"postalcode", p.PostalCode},
      {"city", p.City},
      {"state", p.State},
      {"country", p.Country},
      {"phonehome", p.PhoneHome},
      {"phonework", p.PhoneWork},
      {"mobile", p.Mobile},
      {"email", p.Email},
      {"gender", p.GenderID()},
      {"dob", p.DOB},
      {"level1", p.Level1},
      {"level2", p.Level2},
      {"level3", p.Level3},
      {"clubid", p.ClubID},
      {"club", p.Club},
      {"districtid", p.DistrictID},
      {"district", p.District},
      {"county", p.County},
      {"rating1", p.Rating1},
      {"rating2", p.Rating2},
      {"rating3", p.Rating3},
      {"rankingstatus", p.RankingStatus},
      {"dtbrlj", p.DTBRLJ},
      {"dtbrlu", p.DTBRLU},
      {"dtbrla", p.DTBRLA},
      {"dtbrls", p.DTBRLS},
      {"dtbrgjuak", p.DTBRGJUAK},
      {"dtbrgsen", p.DTBRGSEN},
      {"numwins", p.NumWins},
      {"nummatches", p.NumMatches},
      {"paraclass", p.ParaClass},
      {"paraclassstatus", p.ParaClassStatus},
  };
  std::vector<std::pair<const char*, QVariant>> values;
  for (const auto& [column, value] : all)
    if (GivesColumn(given, column))
      values.emplace_back(column, value);
  return values;
}

TPlayerDBImportWriter::TPlayerDBImportWriter(SQLite::Database& db, std::vector<const char*> given,
                                             TDateTime updated)
    : FDB(db), FGiven(std::move(given)), FUpdated(updated) {
  SQLite::Statement ids(db, "SELECT id, memberid FROM players WHERE memberid IS NOT NULL ORDER BY id");
  while (ids.executeStep()) {
    const QString key = MemberIDKey(QString::fromStdString(ids.getColumn(1).getString()));
    if (!FIds.contains(key))
      FIds.insert(key, ids.getColumn(0).getInt64());
  }
  std::string columns = "[memberid], [updated]";
  std::string parameters = "?, ?";
  for (const char* column : FGiven) {
    columns += std::string(", [") + column + "]";
    parameters += ", ?";
  }
  FInsert = std::make_unique<SQLite::Statement>(
      db, "INSERT INTO players (" + columns + ") VALUES (" + parameters + ")");
}

TPlayerDBImportWriter::~TPlayerDBImportWriter() = default;

bool TPlayerDBImportWriter::Write(const TImportPlayer& record) {
  const TTableDef& table = PlayerDatabaseTable();
  const std::vector<std::pair<const char*, QVariant>> values = PlayerDBImportValues(record, FGiven);
  const QString key = MemberIDKey(record.MemberID);
  if (const auto found = FIds.constFind(key); found != FIds.cend()) {
    TRecordWriter row(FDB, table, QStringLiteral("[id] = @id"), {{"@id", QVariant(qlonglong(*found))}});
    for (const auto& [column, value] : values) {
      if (qstrcmp(column, "dob") == 0)
        row.SetFieldDateTime(column, value.toDouble());
      else if (value.typeId() == QMetaType::QString)
        row.SetFieldString(column, value.toString());
      else if (value.typeId() == QMetaType::Bool)
        row.SetFieldBoolean(column, value.toBool());
      else if (value.typeId() == QMetaType::Double)
        row.SetFieldFloat(column, value.toDouble());
      else
        row.SetFieldInteger(column, value.toInt());
    }
    row.SetFieldDateTime("updated", FUpdated);
    row.Post();
    return false;
  }
  // Texts are cut to their columns as the single write cuts them; empty values stay NULL.
  const auto text = [&table](const char* column, const QString& value) {
    const TColumnDef* def = table.FindColumn(QString::fromLatin1(column));
    return (def ? value.left(def->TextSize()) : value).toStdString();
  };
  SQLite::Statement& insert = *FInsert;
  insert.reset();
  insert.clearBindings();
  insert.bind(1, text("memberid", record.MemberID));
  insert.bind(2, FUpdated);
  int index = 3;
  for (const auto& [column, value] : values) {
    if (IsEmptyValue(value))
      insert.bind(index);
    else if (value.typeId() == QMetaType::QString)
      insert.bind(index, text(column, value.toString()));
    else if (value.typeId() == QMetaType::Double)
      insert.bind(index, value.toDouble());
    else
      insert.bind(index, static_cast<int64_t>(value.toLongLong()));
    ++index;
  }
  insert.exec();
  FIds.insert(key, FDB.getLastInsertRowid());
  return true;
}
