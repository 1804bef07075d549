#include "storage/migrations.h"

#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "storage/dm.h"
#include "storage/migrationsql.h"
#include "storage/sectionrows.h"
#include "storage/settings.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QSet>

namespace str::migration {
inline constexpr TStringEntry StandardFormat{0, "Standard"};
inline constexpr TStringEntry MatchTieBreakFormat{0, "Match Tie-break"};
inline constexpr TStringEntry MainLocation{0, "Main Location"};
}  // namespace str::migration

const std::vector<TLegacyColumn>& LegacyColumns() {
  using T = TColumnType;
  static const std::vector<TLegacyColumn> columns = {
      {"playermatch", {"walkover", T::Boolean}},
      {"playermatch", {"retired", T::Boolean}},
      {"entry", {"exclude", T::Boolean}},
      {"entry", {"seed1", T::Integer}},
      {"entry", {"seed2", T::Integer}},
      {"entry", {"status", T::Integer}},
      {"entry", {"qseed1", T::Integer}},
      {"entry", {"qseed2", T::Integer}},
      {"entry", {"qstatus", T::Integer}},
      {"entry", {"alternatetb", T::Integer}},
      {"event", {"scoringformatmain", T::Integer}},
      {"event", {"scoringformatqual", T::Integer}},
      {"event", {"scoringformatcons", T::Integer}},
      {"orderofplay", {"courts", T::Text}},
      {"draw", {"playoff", T::Boolean}},
      {"draw", {"consolationplayoff", T::Boolean}},
      {"draw", {"drawgroup", T::Integer}},
      {"draw", {"qualification", T::Boolean}},
  };
  return columns;
}

int32_t AddLegacyColumns(TDM& dm) {
  SQLite::Database& db = dm.Connection();
  int32_t added = 0;
  for (const TLegacyColumn& legacy : LegacyColumns()) {
    QSet<QString> names;
    SQLite::Statement info(
        db, QStringLiteral("PRAGMA table_info([%1])").arg(QLatin1String(legacy.Table)).toStdString());
    while (info.executeStep())
      names.insert(QString::fromUtf8(info.getColumn(1).getText()).toLower());
    if (names.contains(QString::fromLatin1(legacy.Column.Name).toLower()))
      continue;
    db.exec(QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] %3")
                .arg(QLatin1String(legacy.Table), QLatin1String(legacy.Column.Name),
                     QLatin1String(SqlTypeName(legacy.Column.Type)))
                .toStdString());
    ++added;
  }
  return added;
}

namespace {
bool IsJudo(const TTournament* tournament) {
  return tournament && tournament->Sport() == 13;
}

bool IsFederationEditionRunning(const TTournament*) {
  return IsFederationEdition();
}

bool IsLTA(const TTournament* tournament) {
  return tournament && tournament->Organization() == 17;
}
}  // namespace

const std::vector<TMigrationStep>& MigrationSteps() {
  // The threshold is the table's, also where the digits of a name differ from it.
  static const std::vector<TMigrationStep> steps = {
      {200310, "UpdateMatchTable200310", nullptr, [](TDM& dm, TTournament*) { UpdateMatchTable200310(dm); }},
      {200502, "UpdateEntryTable200502", nullptr, [](TDM& dm, TTournament*) { UpdateEntryTable200502(dm); }},
      {200602, "UpdateEntryTable200602", nullptr, [](TDM& dm, TTournament*) { UpdateEntryTable200602(dm); }},
      {200604, "UpdateEventTable200604", nullptr, [](TDM& dm, TTournament*) { UpdateEventTable200604(dm); }},
      {200805, "UpdateExtraItems200805", nullptr, [](TDM& dm, TTournament*) { UpdateExtraItems200805(dm); }},
      {200904, "UpdatePayments200904", nullptr, [](TDM& dm, TTournament*) { UpdatePayments200904(dm); }},
      {200907, "UpdateScoring200907", nullptr,
       [](TDM& dm, TTournament* tournament) { UpdateScoring200907(dm, tournament); }},
      {200911, "UpdateLocationCourts200911", nullptr,
       [](TDM& dm, TTournament*) { UpdateLocationCourts200911(dm); }},
      // Runs once, like the others: on every open it would renumber round-robin rows 91 and on.
      {201011, "UpdatePlayoff201011", nullptr, [](TDM& dm, TTournament*) { UpdatePlayoff201011(dm); }},
      {201104, "UpdateOOPCourts201104", nullptr, [](TDM& dm, TTournament*) { UpdateOOPCourts201104(dm); }},
      {201105, "UpdateTTVDraw201105", nullptr, [](TDM& dm, TTournament*) { UpdateTTVDraw201105(dm); }},
      {201401, "UpdateEvent201402", nullptr, [](TDM& dm, TTournament*) { UpdateEvent201402(dm); }},
      {201418, "UpdateLeague2014182", IsJudo, [](TDM& dm, TTournament*) { UpdateLeague2014182(dm); }},
      {201811, "UpdateDraws20191MalvoriQor", IsFederationEditionRunning,
       [](TDM& dm, TTournament*) { UpdateDraws20191MalvoriQor(dm); }},
      {201902, "UpdatePlayerLevelID20192", nullptr,
       [](TDM& dm, TTournament*) { UpdatePlayerLevelID20192(dm); }},
      {201902, "UpdatePlayerRankings20192", IsLTA,
       [](TDM& dm, TTournament* tournament) { UpdatePlayerRankings20192(dm, *tournament); }},
      {201905, "UpdatePlayerRating20193", nullptr,
       [](TDM& dm, TTournament*) { UpdatePlayerRating20193(dm); }},
      {202004, "UpdateStagesDB2020", nullptr,
       [](TDM& dm, TTournament* tournament) {
         UpdateStagesDB2020(dm, tournament ? tournament->Organization() : 0);
       }},
  };
  return steps;
}

int32_t RunDataMigrations(TDM& dm, TTournament* tournament, int32_t oldVersion) {
  int32_t ran = 0;
  for (const TMigrationStep& step : MigrationSteps()) {
    if (oldVersion >= step.Threshold || (step.Due && !step.Due(tournament)))
      continue;
    if (dm.OnMigrationStep)
      dm.OnMigrationStep(QLatin1String(step.Name));
    step.Run(dm, tournament);
    ++ran;
  }
  return ran;
}

// ---- the steps on matches, entries, events and formats ------------------------------------------

void UpdateMatchTable200310(TDM& dm) {
  TSectionRows rows(dm, QStringLiteral("SELECT id, walkover, retired, scorestatus FROM [playermatch]"),
                    false);
  while (rows.Next()) {
    // A walkover wins over a retirement.
    const int32_t status = rows.Boolean("walkover") ? 1 : rows.Boolean("retired") ? 2 : 0;
    if (status != 0)
      GuardedExec(dm, "UPDATE [playermatch] SET [scorestatus] = ? WHERE [id] = ?",
                  {status, rows.Integer("id")});
  }
}

void UpdateEntryTable200502(TDM& dm) {
  TSectionRows rows(dm, QStringLiteral("SELECT id, exclude FROM [entry]"), false);
  while (rows.Next())
    if (rows.Boolean("exclude"))
      GuardedExec(dm, "UPDATE [entry] SET [entrytype] = 3 WHERE [id] = ?", {rows.Integer("id")});
}

void UpdateEntryTable200602(TDM& dm) {
  TSectionRows rows(dm, QStringLiteral("SELECT id, entrytype, entrylist FROM [entry]"), false);
  while (rows.Next()) {
    const int32_t type = rows.Integer("entrytype");
    const int32_t stored = rows.Integer("entrylist");
    const int32_t list = type == 2 ? 8 : type == 3 ? 16 : stored;
    if (list != stored)
      GuardedExec(dm, "UPDATE [entry] SET [entrylist] = ? WHERE [id] = ?", {list, rows.Integer("id")});
  }
}

void UpdateEventTable200604(TDM& dm) {
  TSectionRows rows(dm, QStringLiteral("SELECT id FROM [event]"), false);
  while (rows.Next())
    GuardedExec(dm, "UPDATE [event] SET [allowonlineentry] = 1 WHERE [id] = ?", {rows.Integer("id")});
}

void UpdateScoring200907(TDM& dm, const TTournament* tournament) {
  if (TSectionRows(dm, QStringLiteral("SELECT id FROM [scoringformat] LIMIT 1"), false).Count() > 0)
    return;
  TSettings& settings = dm.Settings();
  const int32_t numSets = settings.GetSettingInteger(QStringLiteral("BestOf"), 3);
  const int32_t score =
      settings.GetSettingInteger(QStringLiteral("AutoScoreMS"), tournament ? tournament->DefaultScore : 0);
  const char* insert =
      "INSERT INTO [scoringformat] ([name], [numsets], [score], [settype], [lastsettype], [isdefault]) "
      "VALUES (?, ?, ?, 0, ?, ?)";
  Exec(dm, insert, {LoadStr(str::migration::StandardFormat), numSets, score, 0, true});
  Exec(dm, insert, {LoadStr(str::migration::MatchTieBreakFormat), numSets, score, 101, false});
  // The id the match tie-break format really got, not the number it had in a fresh file.
  const qint64 tieBreak = dm.Connection().getLastInsertRowid();
  Exec(dm, "UPDATE [event] SET [scoringformatmain] = ? WHERE [scoringformat] = 1", {tieBreak});
  Exec(dm, "UPDATE [playermatch] SET [scoringformatnew] = ? WHERE [scoringformat] = 1", {tieBreak});
}

void UpdateLocationCourts200911(TDM& dm) {
  // The first location by id, or a new one when there is none.
  TSectionRows first(dm, QStringLiteral("SELECT id FROM [location] ORDER BY [id] LIMIT 1"), false);
  qint64 location = 0;
  if (first.Next()) {
    location = first.Integer("id");
  } else {
    Exec(dm, "INSERT INTO [location] ([name]) VALUES (?)", {LoadStr(str::migration::MainLocation)});
    location = dm.Connection().getLastInsertRowid();
  }
  Exec(dm, "UPDATE [court] SET [location] = ? WHERE [location] IS NULL OR [location] = 0", {location});
  // A time row's stored 0 stays: only an empty location is filled.
  Exec(dm, "UPDATE [tournamenttime] SET [location] = ? WHERE [location] IS NULL", {location});
}

int32_t RenumberPlayoffField(int32_t value) {
  if (value >= 90001 && value <= 92999)
    return value - 89998;
  if (value >= 93001 && value <= 98999)
    return value + 7002;
  return value;
}

void UpdatePlayoff201011(TDM& dm) {
  TSectionRows rows(dm, QStringLiteral("SELECT id, planning, van1, van2, wn, vn FROM [playermatch]"), false);
  while (rows.Next())
    for (const char* column : {"planning", "van1", "van2", "wn", "vn"}) {
      if (rows.IsNull(column))
        continue;
      const int32_t stored = rows.Integer(column);
      const int32_t renumbered = RenumberPlayoffField(stored);
      if (renumbered != stored)
        Exec(dm,
             QStringLiteral("UPDATE [playermatch] SET [%1] = ? WHERE [id] = ?").arg(QLatin1String(column)),
             {renumbered, rows.Integer("id")});
    }
  Exec(dm, "UPDATE [draw] SET [playoff] = 0, [playoffsize] = 4 WHERE [playoff] <> 0");
  Exec(dm,
       "UPDATE [draw] SET [consolationplayoff] = 0, [consolationplayoffsize] = 4 WHERE [consolationplayoff] "
       "<> 0");
}

QStringList SplitCommaText(const QString& text) {
  QStringList items;
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto isSeparator = [](QChar c) { return c == QLatin1Char(',') || c.unicode() <= 32; };
  while (i < n) {
    while (i < n && text[i].unicode() <= 32)
      ++i;
    if (i >= n)
      break;
    QString item;
    if (text[i] == QLatin1Char('"')) {
      ++i;
      while (i < n) {
        if (text[i] == QLatin1Char('"')) {
          if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
            item += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
    } else {
      while (i < n && !isSeparator(text[i]))
        item += text[i++];
    }
    items << item;
    while (i < n && text[i].unicode() <= 32)
      ++i;
    if (i < n && text[i] == QLatin1Char(',')) {
      ++i;
      // A comma before the end still separates an empty last item.
      if (i >= n)
        items << QString();
    }
  }
  return items;
}

void UpdateOOPCourts201104(TDM& dm) {
  TSectionRows orders(dm, QStringLiteral("SELECT id, courts FROM [orderofplay]"), false);
  while (orders.Next()) {
    const int32_t order = orders.Integer("id");
    Exec(dm, "DELETE FROM [orderofplaycourt] WHERE [orderofplay] = ?", {order});
    const QStringList items = SplitCommaText(orders.Text("courts"));
    for (qsizetype i = 0; i < items.size(); ++i) {
      bool ok = false;
      const int32_t court = items[i].trimmed().toInt(&ok);
      // Items that name no court still take their place in the numbering.
      if (!ok || TSectionRows(dm, QStringLiteral("SELECT id FROM [court] WHERE [id] = %1").arg(court), false)
                         .Count() == 0)
        continue;
      Exec(dm, "INSERT INTO [orderofplaycourt] ([orderofplay], [court], [sortorder]) VALUES (?, ?, ?)",
           {order, court, int32_t(i + 1)});
    }
  }
}

void UpdateTTVDraw201105(TDM& dm) {
  Exec(dm, "UPDATE [draw] SET [showonttv] = 1");
}

void UpdateEvent201402(TDM& dm) {
  if (dm.Settings().GetSettingBool(QStringLiteral("KNLTBDownload"), false)) {
    TSectionRows events(dm, QStringLiteral("SELECT id, foreignid, tournamentid FROM [event]"), false);
    while (events.Next())
      if (!events.Text("foreignid").isEmpty() && events.Integer("tournamentid") == 0)
        GuardedExec(dm, "UPDATE [event] SET [tournamentid] = 1 WHERE [id] = ?", {events.Integer("id")});
  }
  TSectionRows files(dm, QStringLiteral("SELECT id, filetype FROM [files]"), false);
  while (files.Next())
    if (files.Integer("filetype") == 1)
      GuardedExec(dm, "UPDATE [files] SET [tag] = 1 WHERE [id] = ?", {files.Integer("id")});
}

void UpdateDraws20191MalvoriQor(TDM& dm) {
  TSectionRows events(dm, QStringLiteral("SELECT id FROM [event]"), false);
  while (events.Next()) {
    const int32_t event = events.Integer("id");
    // Both groups are read before anything moves, so an exchange does not disturb itself.
    TSectionRows group1(
        dm,
        QStringLiteral(
            "SELECT id, drawtype, qualification FROM [draw] WHERE [event] = %1 AND [drawgroup] = 1")
            .arg(event),
        false);
    TSectionRows group2(
        dm,
        QStringLiteral("SELECT id, drawtype FROM [draw] WHERE [event] = %1 AND [drawgroup] = 2").arg(event),
        false);
    if (!group1.Next())
      continue;
    const int32_t type1 = group1.Integer("drawtype");
    if (type1 == 0 || group1.Boolean("qualification"))
      continue;
    const int32_t type2 = group2.Next() ? group2.Integer("drawtype") : 0;
    const int32_t newGroup1 = type2 == 0 || type2 == 6 ? 2 : 3;
    std::vector<int32_t> ids1, ids2;
    TSectionRows all1(
        dm, QStringLiteral("SELECT id FROM [draw] WHERE [event] = %1 AND [drawgroup] = 1").arg(event), false);
    while (all1.Next())
      ids1.push_back(all1.Integer("id"));
    TSectionRows all2(
        dm, QStringLiteral("SELECT id FROM [draw] WHERE [event] = %1 AND [drawgroup] = 2").arg(event), false);
    while (all2.Next())
      ids2.push_back(all2.Integer("id"));
    for (int32_t id : ids1)
      Exec(dm, "UPDATE [draw] SET [drawgroup] = ? WHERE [id] = ?", {newGroup1, id});
    if (type2 == 6)
      for (int32_t id : ids2)
        Exec(dm, "UPDATE [draw] SET [drawgroup] = 1 WHERE [id] = ?", {id});
  }
}
