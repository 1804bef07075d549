// The upgrade steps on players, their items, payments, levels, rankings and ratings, and the
// judo leagues.
#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/rankings/defaultrankingcategories.h"
#include "model/rankings/rankingcategory.h"
#include "storage/dm.h"
#include "storage/leveltables.h"
#include "storage/migrations.h"
#include "storage/migrationsql.h"
#include "storage/sectionrows.h"
#include "storage/settings.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <array>

namespace str::migration {
inline constexpr TStringEntry GenderMen{0, "Men's"};
inline constexpr TStringEntry GenderWomen{0, "Women's"};
inline constexpr TStringEntry GenderMixed{0, "Mixed"};
inline constexpr TStringEntry GenderBoys{0, "Boys"};
inline constexpr TStringEntry GenderGirls{0, "Girls"};
inline constexpr TStringEntry GenderQuad{0, "Quad"};
}  // namespace str::migration

void UpdateExtraItems200805(TDM& dm) {
  TSettings& settings = dm.Settings();
  // The id each named item got; an unnamed item has none, and its quantities are dropped
  // rather than pointed at whatever item happens to carry its number.
  std::array<qint64, 3> itemIds{0, 0, 0};
  for (int32_t item = 1; item <= 3; ++item) {
    const QString name = settings.GetSettingString(QStringLiteral("Item%1Name").arg(item), QString());
    if (name.isEmpty())
      continue;
    const Currency fee = settings.GetSettingCurrency(QStringLiteral("Item%1Fee").arg(item), Currency());
    if (GuardedExec(dm, "INSERT INTO [entryformitem] ([fieldname], [fieldtype], [fee]) VALUES (?, 1, ?)",
                    {name, qint64(fee.Raw())}))
      itemIds[size_t(item - 1)] = dm.Connection().getLastInsertRowid();
  }
  TSectionRows players(dm, QStringLiteral("SELECT id, item1, item2, item3 FROM [player]"), false);
  while (players.Next())
    for (int32_t item = 1; item <= 3; ++item) {
      const QByteArray column = "item" + QByteArray::number(item);
      const int32_t quantity = players.Integer(column.constData());
      if (quantity <= 0 || itemIds[size_t(item - 1)] == 0)
        continue;
      GuardedExec(
          dm,
          "INSERT INTO [playerentryformitem] ([entryformitemid], [playerid], [quantity]) VALUES (?, ?, ?)",
          {itemIds[size_t(item - 1)], players.Integer("id"), quantity});
    }
}

void UpdatePayments200904(TDM& dm) {
  const TDateTime now = Program().Clock->Now();
  TSectionRows players(dm, QStringLiteral("SELECT id, payed FROM [player]"), false);
  while (players.Next()) {
    const Currency paid = players.Money("payed");
    if (paid.Raw() > 0)
      Exec(dm, "INSERT INTO [payment] ([player], [amount], [paymentdate], [paymenttype]) VALUES (?, ?, ?, 1)",
           {players.Integer("id"), qint64(paid.Raw()), now});
  }
}

QString JudoLeagueName(int32_t gender, int32_t minAge, int32_t maxAge) {
  QString name;
  switch (gender) {
    case 1:
      name = LoadStr(str::migration::GenderMen);
      break;
    case 2:
      name = LoadStr(str::migration::GenderWomen);
      break;
    case 3:
      name = LoadStr(str::migration::GenderMixed);
      break;
    case 4:
      name = LoadStr(str::migration::GenderBoys);
      break;
    case 5:
      name = LoadStr(str::migration::GenderGirls);
      break;
    case 7:
      name = LoadStr(str::migration::GenderQuad);
      break;
    default:
      break;  // 6 and anything outside the genders: no word
  }
  if (maxAge != 0)
    name += QStringLiteral(" -") + QString::number(maxAge);
  else if (minAge != 0)
    name += QStringLiteral(" +") + QString::number(minAge);
  return name;
}

void UpdateLeague2014182(TDM& dm) {
  TSectionRows events(dm, QStringLiteral("SELECT id, gender, min_age, max_age FROM [event]"), false);
  while (events.Next()) {
    const int32_t gender = events.Integer("gender");
    const int32_t minAge = events.Integer("min_age");
    const int32_t maxAge = events.Integer("max_age");
    // Each event is guarded: a failure leaves that event as it was.
    try {
      TSectionRows leagues(
          dm,
          QStringLiteral("SELECT id FROM [league] WHERE ifnull([gender], 0) = %1 AND "
                         "ifnull([min_age], 0) = %2 AND ifnull([max_age], 0) = %3 ORDER BY [id]")
              .arg(gender)
              .arg(minAge)
              .arg(maxAge),
          false);
      const qint64 league =
          leagues.Next()
              ? qint64(leagues.Integer("id"))
              : Insert(dm,
                       "INSERT INTO [league] ([name], [eventtype], [gender], [min_age], [max_age]) "
                       "VALUES (?, 1, ?, ?, ?)",
                       {JudoLeagueName(gender, minAge, maxAge), gender, minAge, maxAge});
      Exec(dm, "UPDATE [event] SET [league] = ? WHERE [id] = ?", {league, events.Integer("id")});
    } catch (const SQLite::Exception&) {
    } catch (const EDatabaseError&) {
    }
  }
}

void UpdatePlayerLevelID20192(TDM& dm) {
  // The old layout's change of the id column is not needed: ids are the program's already.
  Exec(dm, "UPDATE [playerlevel] SET [leveltype] = 1 WHERE [leveltype] = 0 OR [leveltype] IS NULL");
  TSectionRows players(dm, QStringLiteral("SELECT id, level1, level2, level3 FROM [player]"), false);
  while (players.Next()) {
    const int32_t player = players.Integer("id");
    TSectionRows existing(
        dm,
        QStringLiteral("SELECT id FROM [playerlevelentry] WHERE [leveltype] = 1 AND [playerid] = %1")
            .arg(player),
        false);
    const qint64 row =
        existing.Next()
            ? qint64(existing.Integer("id"))
            : Insert(dm, "INSERT INTO [playerlevelentry] ([leveltype], [playerid]) VALUES (1, ?)", {player});
    // Only the levels the player has overwrite what the row holds.
    for (const char* column : {"level1", "level2", "level3"})
      if (const int32_t level = players.Integer(column); level != 0)
        Exec(dm,
             QStringLiteral("UPDATE [playerlevelentry] SET [%1] = ? WHERE [id] = ?")
                 .arg(QLatin1String(column)),
             {level, row});
  }
}

namespace {
struct TRankingColumn {
  const char* Name;
  int32_t Gender;  // 0: the player's own
  int32_t GameType;
  int32_t MinAge;
  int32_t MaxAge;
};

const std::vector<TRankingColumn>& RankingColumns() {
  static const std::vector<TRankingColumn> columns = [] {
    std::vector<TRankingColumn> list = {{"ranking1", 0, 1, 0, 0},   {"ranking2", 0, 2, 0, 0},
                                        {"ranking3", 3, 2, 0, 0},   {"ranking12", 0, 1, 0, 12},
                                        {"ranking14", 0, 1, 0, 14}, {"ranking16", 0, 1, 0, 16},
                                        {"ranking18", 0, 1, 0, 18}};
    static const char* const seniors[] = {"ranking35", "ranking40", "ranking45", "ranking50", "ranking55",
                                          "ranking60", "ranking65", "ranking70", "ranking75", "ranking80"};
    for (int32_t i = 0; i < 10; ++i)
      list.push_back({seniors[i], 0, 1, 35 + 5 * i, 0});
    return list;
  }();
  return columns;
}
}  // namespace

void UpdatePlayerRankings20192(TDM& dm, TTournament& tournament) {
  // The organization's standard categories become rows first, so each has its id.
  auto saveHook = tournament.OnSaveRankingCategory;
  tournament.OnSaveRankingCategory = [&dm](TRankingCategory* category) { SaveRankingCategory(dm, category); };
  try {
    InitRankingCategories(tournament);
  } catch (...) {
    tournament.OnSaveRankingCategory = saveHook;
    throw;
  }
  tournament.OnSaveRankingCategory = saveHook;

  TSectionRows players(dm, QStringLiteral("SELECT * FROM [player]"), false);
  while (players.Next()) {
    const int32_t gender = players.Integer("gender");
    if (gender == 0)
      continue;
    for (const TRankingColumn& column : RankingColumns()) {
      const int32_t rank = players.Integer(column.Name);
      if (rank == 0)
        continue;
      const TRankingCategory* category = tournament.RankingCategories().FindCategory(
          column.Gender != 0 ? column.Gender : gender, column.GameType, column.MinAge, column.MaxAge, 0, 0,
          nullptr, nullptr);
      if (!category)
        continue;
      const int32_t player = players.Integer("id");
      if (TSectionRows(
              dm,
              QStringLiteral("SELECT id FROM [rankingentry] WHERE [rankingcategory] = %1 AND [playerid] = %2")
                  .arg(category->ID())
                  .arg(player),
              false)
              .Count() > 0)
        continue;
      GuardedExec(dm, "INSERT INTO [rankingentry] ([rankingcategory], [playerid], [rank]) VALUES (?, ?, ?)",
                  {category->ID(), player, rank});
    }
  }
}

void UpdatePlayerRating20193(TDM& dm) {
  TSectionRows players(dm, QStringLiteral("SELECT id, rating1, rating2, rating3 FROM [player]"), false);
  while (players.Next()) {
    const int32_t player = players.Integer("id");
    TSectionRows existing(
        dm,
        QStringLiteral("SELECT id FROM [playerratingentry] WHERE [ratingtype] = 1 AND [playerid] = %1")
            .arg(player),
        false);
    const qint64 row =
        existing.Next()
            ? qint64(existing.Integer("id"))
            : Insert(dm, "INSERT INTO [playerratingentry] ([ratingtype], [playerid]) VALUES (1, ?)",
                     {player});
    Exec(dm, "UPDATE [playerratingentry] SET [rating1] = ?, [rating2] = ?, [rating3] = ? WHERE [id] = ?",
         {players.Float("rating1"), players.Float("rating2"), players.Float("rating3"), row});
  }
}
