#include "storage/othertournamenttimes.h"

#include "foundation/stringtable.h"
#include "storage/databaseerror.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace str::othertimes {
inline constexpr TStringEntry CannotRead{0, "The file %s cannot be read as a tournament file."};
}  // namespace str::othertimes

namespace {
QString CannotReadMessage(const QString& fileName) {
  return LoadStr(str::othertimes::CannotRead).replace(QStringLiteral("%s"), fileName);
}

// A slot's time as the file holds it: a fraction of a day, or a text "hh:mm".
std::optional<TDateTime> OtherSlotTime(const SQLite::Column& column) {
  if (column.isNull())
    return TDateTime(0);
  if (column.isInteger() || column.isFloat()) {
    const double value = column.getDouble();
    if (!std::isfinite(value) || value < 0 || value >= 1)
      return std::nullopt;
    return TDateTime(value);
  }
  const QString text = QString::fromStdString(column.getString()).trimmed();
  if (text.isEmpty())
    return TDateTime(0);
  const QStringList parts = text.split(u':');
  if (parts.size() != 2 || parts[0].isEmpty() || parts[1].size() != 2)
    return std::nullopt;
  bool okHours = false, okMinutes = false;
  const int hours = parts[0].toInt(&okHours);
  const int minutes = parts[1].toInt(&okMinutes);
  if (!okHours || !okMinutes || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
    return std::nullopt;
  return TDateTime((hours * 60 + minutes) / (24.0 * 60));
}
}  // namespace

TOtherTournamentTimes ReadOtherTournamentTimes(const QString& fileName) {
  TOtherTournamentTimes times;
  if (!QFileInfo(fileName).isFile())
    throw EDatabaseError(CannotReadMessage(fileName));
  try {
    SQLite::Database db(fileName.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement setting(db, "SELECT [Value] FROM [Settings] WHERE [name] = @name COLLATE NOCASE");
    setting.bind("@name", "nrtimes");
    if (setting.executeStep()) {
      bool ok = false;
      const int32_t count = QString::fromStdString(setting.getColumn(0).getString()).trimmed().toInt(&ok);
      if (ok && count != 0)
        times.NrTimes = std::clamp(count, 1, 96);
    }
    // One row per day and slot: a slot is written once for each location that opens courts.
    SQLite::Statement rows(db,
                           "SELECT tournamentday, indexnr, tournamenttime FROM tournamenttime "
                           "ORDER BY tournamentday, indexnr, location");
    bool first = true;
    double day = 0;
    int64_t slot = 0;
    while (rows.executeStep()) {
      const double rowDay = rows.getColumn(0).getDouble();
      const int64_t rowSlot = rows.getColumn(1).getInt64();
      if (first || rowDay != day) {
        times.Days.emplace_back();
      } else if (rowSlot == slot) {
        continue;
      }
      first = false;
      day = rowDay;
      slot = rowSlot;
      times.Days.back().push_back(OtherSlotTime(rows.getColumn(2)));
    }
  } catch (const SQLite::Exception&) {
    throw EDatabaseError(CannotReadMessage(fileName));
  }
  return times;
}
