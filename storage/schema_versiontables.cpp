#include "storage/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QSet>

const std::vector<const char*>& StructureVersionTables() {
  static const std::vector<const char*> tables = {
      "Settings",
      "SettingsMemo",
      "SettingsFloat",
      "player",
      "draw",
      "link",
      "replacement",
      "playermatch",
      "event",
      "league",
      "stage",
      "eventprizemoney",
      "scoringformat",
      "drawformat",
      "drawformatitem",
      "seedingrule",
      "seedingruleitem",
      "fixturetemplate",
      "fixturetemplateitem",
      "fixture",
      "fixtureitem",
      "entry",
      "stageentry",
      "onlineentry",
      "withdrawal",
      "location",
      "courttype",
      "court",
      "availability",
      "tournamentday",
      "tournamenttime",
      "orderofplay",
      "orderofplaycourt",
      "orderofplayitem",
      "tournamentschedule",
      "eventschedule",
      "eventscheduleblock",
      "eventscheduleitem",
      "eventpart",
      "printsettings",
      "playerlevel",
      "paraclass",
      "playerlevelentry",
      "playerratingentry",
      "rankingcategory",
      "rankingentry",
      "playerzrp",
      "playerutr",
      "ratingsection",
      "entryformitem",
      "playerentryformitem",
      "payment",
      "income",
      "playerprizemoney",
      "codeviolation",
      "message",
      "messagematch",
      "matchwarning",
      "notes",
      "district",
      "club",
      "Official",
      "OfficialFunction",
      "tournamentinformation",
      "files",
      "mailtemplate",
      "log",
      "usagelog",
  };
  return tables;
}

QStringList MissingStructureVersionTables(SQLite::Database& db) {
  QSet<QString> present;
  SQLite::Statement query(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
  while (query.executeStep())
    present.insert(QString::fromUtf8(query.getColumn(0).getText()).toLower());
  QStringList missing;
  for (const char* table : StructureVersionTables())
    if (!present.contains(QString::fromLatin1(table).toLower()))
      missing << QLatin1String(table);
  return missing;
}
