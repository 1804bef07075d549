#include "storage/usagelog.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <exception>

namespace {
TDateTime Now() {
  return Program().Clock->Now();
}
}  // namespace

void SaveTournamentLog(TDM& dm, int32_t actionGroup, int32_t action, const QString& log, int32_t data) {
  TRecordWriter writer(dm, SchemaTable(QStringLiteral("log")), 0);
  writer.SetFieldDateTime("timestamp", Now());
  writer.SetFieldInteger("actiongroupid", actionGroup);
  writer.SetFieldInteger("actionid", action);
  // An empty text still makes the row: the record exists, with an empty description.
  writer.SetFieldText("description", log);
  writer.SetFieldInteger("data1", data);
  writer.Post();
}

void ReadTournamentLog(TDM& dm, const std::function<void(const TTournamentLogRecord&)>& visit) {
  ReadTournamentLog(dm, QString(), visit);
}

void ReadTournamentLog(TDM& dm, const QString& filter,
                       const std::function<void(const TTournamentLogRecord&)>& visit) {
  SQLite::Database& db = dm.Connection();
  try {
    SQLite::Statement query(db, filter.isEmpty()
                                    ? "SELECT timestamp, actiongroupid, actionid, description, data1 FROM log\n"
                                      "ORDER BY timestamp DESC, id DESC"
                                    : "SELECT timestamp, actiongroupid, actionid, description, data1 FROM log\n"
                                      "WHERE instr(description, ?1) > 0\n"
                                      "ORDER BY timestamp DESC, id DESC");
    if (!filter.isEmpty())
      query.bind(1, filter.toStdString());
    while (query.executeStep()) {
      TTournamentLogRecord record;
      record.TimeStamp = query.getColumn(0).getDouble();
      record.Category = query.getColumn(1).getInt();
      record.Action = query.getColumn(2).getInt();
      record.Description = QString::fromUtf8(query.getColumn(3).getString());
      record.Data = query.getColumn(4).getInt();
      visit(record);
    }
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

std::vector<TUsageLogRecord> ReadUsageLog(TDM& dm) {
  std::vector<TUsageLogRecord> rows;
  try {
    SQLite::Statement query(dm.Connection(),
                            "SELECT id, productversion, productsubversion, mid, username, computername, timestamp\n"
                            "FROM usagelog ORDER BY id");
    while (query.executeStep()) {
      TUsageLogRecord row;
      row.ID = query.getColumn(0).getInt();
      row.ProductVersion = query.getColumn(1).getInt();
      row.ProductSubversion = query.getColumn(2).getInt();
      row.MachineID = QString::fromUtf8(query.getColumn(3).getString());
      row.UserName = QString::fromUtf8(query.getColumn(4).getString());
      row.ComputerName = QString::fromUtf8(query.getColumn(5).getString());
      row.TimeStamp = query.getColumn(6).getDouble();
      rows.push_back(row);
    }
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  return rows;
}

TUsageInfo CurrentUsageInfo() {
  return {GetMachineGuid(), GetUserNameStr(), GetComputerNameStr()};
}

bool StoreUsageLog(TDM& dm) {
  try {
    return StoreUsageLog(dm, CurrentUsageInfo());
  } catch (const std::exception&) {
    return false;
  }
}

bool StoreUsageLog(TDM& dm, const TUsageInfo& info) {
  try {
    TRecordWriter writer(dm, SchemaTable(QStringLiteral("usagelog")), 0);
    writer.SetFieldDateTime("timestamp", Now());
    writer.SetFieldString("mid", info.MachineGuid);
    writer.SetFieldString("username", info.UserName);
    writer.SetFieldText("computername", info.ComputerName);  // uncut
    writer.SetFieldInteger("productversion", UsageLogProductVersion);
    writer.SetFieldInteger("productsubversion", UsageLogProductSubVersion);
    writer.Post();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
