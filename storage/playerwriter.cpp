#include "storage/playerwriter.h"

#include "foundation/programcontext.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/venue/location.h"
#include "model/vocabulary/organization.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/playercolumns.h"
#include "storage/playertable.h"
#include "storage/querybuilder.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cstring>

namespace {
using TNames = std::vector<const char*>;

void Append(TNames& names, std::initializer_list<const char*> more) {
  names.insert(names.end(), more);
}

void AppendConditional(TNames& names) {
  const int organization = Program().Organization;
  if (organization == 41 || organization == 83 || organization == 102 || organization == 126 ||
      organization == 141)
    Append(names, {"haszqaccount", "membershipcompleted", "kxadobtained", "onsiteiosfee"});
  if (OrganizationProfile().UseAsianNames)
    Append(names, {"asianname"});
  if (OrganizationProfile().UseParaClasses)
    Append(names, {"paraclass", "paraclassstatus"});
}

TNames AllModelColumns() {
  TNames names;
  for (const TPlayerTableColumn& column : PlayerColumns())
    if (column.Group != TPlayerGroup::Unused && column.Group != TPlayerGroup::Team)
      names.push_back(column.Name);
  return names;
}

// Binds one column of the player at parameter `index`, in the column's storage form.
void BindPlayerValue(SQLite::Statement& statement, int index, const TPlayerTableColumn& column,
                     const TPlayer& player, QByteArray& scratch) {
  auto bindReference = [&](int32_t id) {
    if (id > 0)
      statement.bind(index, id);
    else
      statement.bind(index);
  };
  std::visit(
      [&](auto field) {
        using T = decltype(field);
        if constexpr (std::is_same_v<T, TNoField>) {
          statement.bind(index);
        } else if constexpr (std::is_same_v<T, TPlayerClubField>) {
          bindReference(IdOf(player.Club()));
        } else {
          const auto& value = player.*field;
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, QString>) {
            scratch = value.toUtf8();
            statement.bind(index, scratch.constData());
          } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, bool> ||
                               std::is_same_v<V, uint16_t>) {
            statement.bind(index, int32_t(value));
          } else if constexpr (std::is_same_v<V, double>) {
            statement.bind(index, value);
          } else if constexpr (std::is_same_v<V, Currency>) {
            statement.bind(index, int64_t(value.Raw()));
          } else {
            bindReference(IdOf(value));
          }
        }
      },
      column.Field);
}

// A prepared statement with the player columns of its parameters, bound by position.
struct TPlayerStatement {
  SQLite::Statement* Statement = nullptr;
  std::vector<std::pair<const TPlayerTableColumn*, int>> Columns;
  int IdIndex = 0;

  void Prepare(TBulkCommit& commit, const QString& sql, const TKorvelQueryBuilder& builder) {
    Statement = &commit.Prepared(sql);
    for (const TColumnDef* column : builder.Params())
      Columns.emplace_back(
          FindPlayerColumn(QLatin1String(column->Name)),
          Statement->getIndex(QStringLiteral("@%1").arg(QLatin1String(column->Name)).toUtf8().constData()));
    if (sql.contains(QLatin1String("@id")))
      IdIndex = Statement->getIndex("@id");
  }
  void Execute(const TPlayer& player, QByteArray& scratch) {
    Statement->reset();
    for (const auto& [column, index] : Columns)
      BindPlayerValue(*Statement, index, *column, player, scratch);
    if (IdIndex > 0)
      Statement->bind(IdIndex, player.ID());
    Statement->exec();
  }
};
}  // namespace

TNames PlayerListColumns(TPlayerListType listType) {
  TNames names;
  switch (listType) {
    case pltValidate:
      Append(names, {"name", "firstname", "middlename", "memberid", "foreignid", "dob", "gender", "country",
                     "validationflags", "concurrency"});
      AppendConditional(names);
      Append(names, {"club", "county", "address", "address2", "address3", "postalcode", "city", "state",
                     "phone", "office", "mobile", "email", "validated"});
      break;
    case pltImport:
      Append(names, {"memberid",
                     "foreignid",
                     "name",
                     "firstname",
                     "middlename",
                     "dob",
                     "gender",
                     "address",
                     "address2",
                     "address3",
                     "postalcode",
                     "city",
                     "state",
                     "country",
                     "phone",
                     "office",
                     "mobile",
                     "email",
                     "memo",
                     "backnr",
                     "club",
                     "county",
                     "ranking1",
                     "ranking2",
                     "ranking3",
                     "points1",
                     "points2",
                     "points3",
                     "entrydate",
                     "bankaccount",
                     "bankaccountname",
                     "entryweight",
                     "discount",
                     "validated",
                     "validationflags",
                     "qorflagshandled"});
      AppendConditional(names);
      break;
    case pltRanking:
      Append(names,
             {"ranking1",  "ranking2",  "ranking3",  "points1",   "points2",   "points3",   "ranking12",
              "ranking14", "ranking16", "ranking18", "ranking35", "ranking40", "ranking45", "ranking50",
              "ranking55", "ranking60", "ranking65", "ranking70", "ranking75", "ranking80"});
      break;
    case pltValidateDB:
      if (Program().Organization == 52)
        Append(names, {"ranking1", "ranking2", "rankingstatus", "dtbrlj", "dtbrlu", "dtbrla", "dtbrls",
                       "dtbrgjuak", "dtbrgsen", "numwins", "nummatches"});
      break;
    case pltCheckIn:
      Append(names, {"checkedin"});
      break;
    case pltWeightCheck:
      Append(names, {"weightchecked"});
      break;
    case pltKNLTBCheck:
    case pltQORImport:
    case pltComplete:
      names = AllModelColumns();
      break;
  }
  return names;
}

TNames PlayerListColumns(uint32_t listTypes) {
  TNames names;
  for (int32_t type = pltValidate; type <= pltComplete; ++type) {
    if (!(listTypes & (1u << type)))
      continue;
    for (const char* name : PlayerListColumns(static_cast<TPlayerListType>(type)))
      if (std::none_of(names.begin(), names.end(),
                       [name](const char* n) { return std::strcmp(n, name) == 0; }))
        names.push_back(name);
  }
  return names;
}

void BatchSavePlayers(TDM& dm, TKorvelTransaction& transaction) {
  const TTableDef& table = SchemaTable(QStringLiteral("player"));
  TBulkCommit& commit = dm.BulkCommit();

  const TNames updateColumns = PlayerListColumns(transaction.PlayerListTypes());
  TPlayerStatement insert, update;
  QByteArray scratch;
  for (TPlayer* player : transaction.PlayerListSave) {
    if (player->ID() <= 0) {
      if (!insert.Statement) {
        TKorvelQueryBuilder builder;
        builder.SetTable(&table);
        // The single save's columns, and those of the list types it lacks in this edition.
        TNames names = PlayerSaveColumns(IsFederationEdition());
        for (const char* name : updateColumns)
          if (std::none_of(names.begin(), names.end(),
                           [name](const char* n) { return std::strcmp(n, name) == 0; }))
            names.push_back(name);
        for (const char* name : names)
          builder.AddParam(QLatin1String(name));
        insert.Prepare(commit, builder.InsertCommand(), builder);
      }
      insert.Execute(*player, scratch);
      player->SetID(static_cast<int32_t>(dm.Connection().getLastInsertRowid()));
      continue;
    }
    // An empty set writes nothing for existing players.
    if (updateColumns.empty())
      continue;
    if (!update.Statement) {
      TKorvelQueryBuilder builder;
      builder.SetTable(&table);
      for (const char* name : updateColumns)
        builder.AddParam(QLatin1String(name));
      builder.AddWhere(QStringLiteral("id"));
      update.Prepare(commit, builder.UpdateCommand(), builder);
    }
    update.Execute(*player, scratch);
  }
}
