#include "storage/playerdatabasequery.h"

#include "storage/databaseerror.h"
#include "storage/sqlvalues.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Rows kept in memory at most; a list shows a few dozen at a time.
constexpr size_t CachedRows = 1024;

QString Contains(const QString& text) {
  return u'%' + LikeLiteral(FoldText(text)) + u'%';
}
QString StartsWith(const QString& text) {
  return LikeLiteral(FoldText(text)) + u'%';
}
}  // namespace

TPlayerDatabaseQuery::TPlayerDatabaseQuery(TPlayerDatabase& database) : FDatabase(database) {}
TPlayerDatabaseQuery::~TPlayerDatabaseQuery() = default;

QString TPlayerDatabaseQuery::Sql(const TPlayerDBFilter& filter, std::vector<QVariant>& values) {
  values.clear();
  QString sql = QStringLiteral("SELECT [id] FROM [players] WHERE 1=1");
  const QString like = QStringLiteral(" LIKE ? ESCAPE '\\'");
  const QString name = filter.NameFromStart ? StartsWith(filter.Name) : Contains(filter.Name);
  if (filter.NameOrMemberID && !filter.Name.isEmpty()) {
    sql += QStringLiteral(" AND (jxfold([name])") + like + QStringLiteral(" OR jxfold([memberid])") + like +
           u')';
    values.emplace_back(name);
    values.emplace_back(Contains(filter.MemberID.isEmpty() ? filter.Name : filter.MemberID));
  } else {
    if (!filter.Name.isEmpty()) {
      sql += QStringLiteral(" AND jxfold([name])") + like;
      values.emplace_back(name);
    }
    if (!filter.MemberID.isEmpty()) {
      sql += QStringLiteral(" AND jxfold([memberid])") + like;
      values.emplace_back(Contains(filter.MemberID));
    }
  }
  if (filter.Gender != 0) {
    sql += QStringLiteral(" AND [gender] = ?");
    values.emplace_back(filter.Gender);
  }
  if (filter.QuadPlayers)
    sql += QStringLiteral(" AND [quadplayer] <> 0");
  if (filter.DobFrom > 0) {
    sql += QStringLiteral(" AND [dob] >= ?");
    values.emplace_back(double(filter.DobFrom));
  }
  if (filter.DobTo > 0) {
    sql += QStringLiteral(" AND [dob] <= ?");
    values.emplace_back(double(filter.DobTo));
  }
  // An empty text may be stored as NULL: both count as none.
  const auto presence = [&sql](TPresence presence, const char* column) {
    if (presence == TPresence::With)
      sql += QStringLiteral(" AND IFNULL([%1], '') <> ''").arg(QLatin1String(column));
    else if (presence == TPresence::Without)
      sql += QStringLiteral(" AND IFNULL([%1], '') = ''").arg(QLatin1String(column));
  };
  presence(filter.Email, "email");
  presence(filter.Mobile, "mobile");
  if (!filter.Club.isEmpty()) {
    sql += QStringLiteral(" AND jxfold([club])") + like;
    values.emplace_back(Contains(filter.Club));
  }
  if (filter.NotEntered && !filter.NotEntered->isEmpty()) {
    // The column's own collation compares them without regard to case; a row without member
    // ID is entered nowhere.
    sql += QStringLiteral(
        " AND ([memberid] IS NULL OR [memberid] COLLATE NOCASE NOT IN (SELECT value FROM json_each(?)))");
    values.emplace_back(QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(*filter.NotEntered)).toJson(QJsonDocument::Compact)));
  }
  sql += QStringLiteral(" ORDER BY [name], [firstname], [middlename], [id]");
  return sql;
}

void TPlayerDatabaseQuery::Open(const TPlayerDBFilter& filter) {
  Close();
  if (!FDatabase.IsOpen())
    return;
  std::vector<QVariant> values;
  const QString sql = Sql(filter, values);
  try {
    SQLite::Statement query(FDatabase.Connection(), sql.toStdString());
    for (size_t i = 0; i < values.size(); ++i)
      BindValue(query, int(i) + 1, values[i]);
    while (query.executeStep())
      FIds.push_back(query.getColumn(0).getInt64());
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

void TPlayerDatabaseQuery::Close() {
  FIds.clear();
  FCache.clear();
}

int32_t TPlayerDatabaseQuery::RowOfID(int64_t id) const {
  for (size_t i = 0; i < FIds.size(); ++i)
    if (FIds[i] == id)
      return int32_t(i);
  return -1;
}

TPlayerDBRow TPlayerDatabaseQuery::Row(int32_t row) {
  if (row < 0 || row >= Count())
    return {};
  const int64_t id = FIds[size_t(row)];
  if (const auto found = FCache.find(id); found != FCache.end())
    return found->second;
  TPlayerDBRow result;
  if (FDatabase.IsOpen())
    result = FDatabase.ReadRow(id).value_or(TPlayerDBRow{});
  if (FCache.size() >= CachedRows)
    FCache.clear();
  FCache.emplace(id, result);
  return result;
}

int32_t TPlayerDatabaseQuery::FindMemberID(const QString& text) {
  for (int32_t row = 0; row < Count(); ++row)
    if (Row(row).Text("memberid").compare(text, Qt::CaseInsensitive) == 0)
      return row;
  return -1;
}
