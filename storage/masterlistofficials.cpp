#include "storage/masterlistofficials.h"

#include "foundation/fileutils.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>

namespace {
// The statements whole, in the order of the search and of ReadOfficial's columns.
constexpr const char* SearchAllSql =
    "SELECT rowid FROM officials ORDER BY name, firstname, middlename, rowid";
constexpr const char* SearchSql =
    "SELECT rowid FROM officials WHERE name LIKE @prefix ESCAPE '\\' OR officialid LIKE @part ESCAPE '\\' "
    "ORDER BY name, firstname, middlename, rowid";
constexpr const char* RowSql =
    "SELECT officialid, name, firstname, middlename, gender, country, chairumpirecertification, "
    "chiefumpirecertification, refereecertification FROM officials WHERE rowid = @row";
constexpr const char* ByIDSql =
    "SELECT officialid, name, firstname, middlename, gender, country, chairumpirecertification, "
    "chiefumpirecertification, refereecertification FROM officials WHERE officialid = @id ORDER BY rowid "
    "LIMIT 1";

QString ColumnText(const SQLite::Statement& statement, int index) {
  const SQLite::Column column = statement.getColumn(index);
  return column.isNull() ? QString() : QString::fromUtf8(column.getText());
}

TMasterListOfficial ReadOfficial(const SQLite::Statement& s) {
  TMasterListOfficial official;
  official.OfficialID = ColumnText(s, 0);
  official.Name = ColumnText(s, 1);
  official.FirstName = ColumnText(s, 2);
  official.MiddleName = ColumnText(s, 3);
  official.Gender = s.getColumn(4).getInt();
  official.Country = ColumnText(s, 5);
  official.ChairUmpireCertification = s.getColumn(6).getInt();
  official.ChiefUmpireCertification = s.getColumn(7).getInt();
  official.RefereeCertification = s.getColumn(8).getInt();
  return official;
}
}  // namespace

QString EscapeLikePattern(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\\' || c == u'%' || c == u'_')
      escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

QString TMasterListOfficials::DefaultFileName() {
  return GetCommonAppDataFolder() + QStringLiteral("jx.pd");
}

TMasterListOfficials::TMasterListOfficials(const QString& fileName) {
  if (!QFileInfo(fileName).isFile())
    return;
  try {
    FDatabase = std::make_unique<SQLite::Database>(fileName.toStdString(), SQLite::OPEN_READONLY);
    FSearchAll = std::make_unique<SQLite::Statement>(*FDatabase, SearchAllSql);
    FSearch = std::make_unique<SQLite::Statement>(*FDatabase, SearchSql);
    FRow = std::make_unique<SQLite::Statement>(*FDatabase, RowSql);
    FByID = std::make_unique<SQLite::Statement>(*FDatabase, ByIDSql);
    FStatementsReady = true;
  } catch (const SQLite::Exception&) {
    // No master list, or not one of ours: the dialog shows an empty list.
    FSearchAll.reset();
    FSearch.reset();
    FRow.reset();
    FByID.reset();
    FDatabase.reset();
  }
}

TMasterListOfficials::~TMasterListOfficials() = default;

void TMasterListOfficials::Search(const QString& text) {
  FRows.clear();
  if (!FStatementsReady)
    return;
  const QString trimmed = text.trimmed();
  SQLite::Statement& statement = trimmed.isEmpty() ? *FSearchAll : *FSearch;
  statement.reset();
  if (!trimmed.isEmpty()) {
    const QString literal = EscapeLikePattern(trimmed);
    statement.bind("@prefix", (literal + u'%').toStdString());
    statement.bind("@part", (u'%' + literal + u'%').toStdString());
  }
  while (statement.executeStep())
    FRows.push_back(statement.getColumn(0).getInt64());
  statement.reset();
}

TMasterListOfficial TMasterListOfficials::Row(int32_t index) const {
  if (!FStatementsReady || index < 0 || index >= Count())
    return {};
  FRow->reset();
  FRow->bind("@row", int64_t(FRows[size_t(index)]));
  TMasterListOfficial official;
  if (FRow->executeStep())
    official = ReadOfficial(*FRow);
  FRow->reset();
  return official;
}

std::optional<TMasterListOfficial> TMasterListOfficials::FindByOfficialID(const QString& officialID) const {
  if (!FStatementsReady || officialID.isEmpty())
    return std::nullopt;
  FByID->reset();
  FByID->bind("@id", officialID.toStdString());
  std::optional<TMasterListOfficial> official;
  if (FByID->executeStep())
    official = ReadOfficial(*FByID);
  FByID->reset();
  return official;
}
