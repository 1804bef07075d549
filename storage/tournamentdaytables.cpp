#include "storage/tournamentdaytables.h"

#include "foundation/numeric.h"
#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "storage/dm.h"
#include "storage/savepoint.h"
#include "storage/settingnames.h"
#include "storage/settings.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {
using K = TFieldKind;

const std::vector<TFieldMap<TTournamentDay>>& DayFields() {
  static const std::vector<TFieldMap<TTournamentDay>> fields = {
      {"tournamentday", K::DateTime, [](const TTournamentDay& d) { return QVariant(double(d.Date)); },
       [](TTournamentDay& d, const QVariant& v) { d.Date = v.toDouble(); }},
      {"availability", K::Boolean, [](const TTournamentDay& d) { return QVariant(d.AllowAvailability); },
       [](TTournamentDay& d, const QVariant& v) { d.AllowAvailability = v.toBool(); }},
      {"startavailability", K::DateTime,
       [](const TTournamentDay& d) { return QVariant(double(d.StartAvailability)); },
       [](TTournamentDay& d, const QVariant& v) { d.StartAvailability = v.toDouble(); }},
      {"endavailability", K::DateTime,
       [](const TTournamentDay& d) { return QVariant(double(d.EndAvailability)); },
       [](TTournamentDay& d, const QVariant& v) { d.EndAvailability = v.toDouble(); }},
  };
  return fields;
}

int32_t SlotIndex(const TTournamenttime& time) {
  return time.TournamentDay ? time.TournamentDay->TournamentTimes().IndexOf(&time) : -1;
}

const std::vector<TFieldMap<TTournamenttime>>& TimeFields() {
  static const std::vector<TFieldMap<TTournamenttime>> fields = {
      {"tournamenttime", K::DateTime, [](const TTournamenttime& t) { return QVariant(double(t.Time)); }},
      {"tournamentday", K::DateTime,
       [](const TTournamenttime& t) {
         return QVariant(double(t.TournamentDay ? t.TournamentDay->Date : 0));
       }},
      {"indexnr", K::Integer, [](const TTournamenttime& t) { return QVariant(SlotIndex(t)); }},
  };
  return fields;
}
}  // namespace

// ---- single records ----------------------------------------------------------------------------

void SaveTournamentDay(TDM& dm, TTournamentDay* day) {
  day->SetID(SaveFields(dm, Table("tournamentday"), DayFields(), FieldNames(DayFields()), *day));
}

void DeleteTournamentDay(TDM& dm, TTournamentDay* day) {
  DeleteRecord(dm, Table("tournamentday"), day->ID());
}

void SaveTournamentTime(TDM& dm, TTournamenttime* time) {
  time->SetID(SaveFields(dm, Table("tournamenttime"), TimeFields(), FieldNames(TimeFields()), *time));
}

void DeleteTournamentTime(TDM& dm, TTournamenttime* time) {
  DeleteRecord(dm, Table("tournamenttime"), time->ID());
}

// ---- the whole time table ----------------------------------------------------------------------

void SaveTournamentTimes(TDM& dm, TTournament& tournament) {
  RebuildTournamentTimes(dm, tournament);
}

void RebuildTournamentTimes(TDM& dm, TTournament& tournament) {
  const TTournamentDays& days = tournament.TournamentDays();
  const int32_t dayCount = days.Count();
  InSavepoint(dm, "rebuildtimes", [&] {
    dm.Connection().exec("DELETE FROM [tournamenttime]");
    SQLite::Statement insert(
        dm.Connection(),
        "INSERT INTO [tournamenttime] (tournamenttime, tournamentday, indexnr, location, "
        "courts) VALUES (@c1, @c2, @c3, @c4, @c5)");
    for (int32_t d = 0; d < dayCount; ++d) {
      TTournamentDay* day = days[d];
      const int32_t slotCount = std::min(days.NrOfTimesPerDay(), day->TournamentTimes().Count());
      for (int32_t i = 0; i < slotCount; ++i) {
        if (dm.OnProgressUpdate)
          dm.OnProgressUpdate(&dm, static_cast<int32_t>(Round(double(d) * 100 / dayCount - 1)), dayCount);
        TTournamenttime* time = day->TournamentTimes()[i];
        int32_t k = 0;
        for (TLocation* location : tournament.Locations()) {
          const TLocationCapacity* capacity = time->LocationCapacityList().ItemByLocation(location);
          const int32_t courts = capacity ? capacity->NumCourts : 0;
          if (k++ == 0 || courts != 0) {
            // The time of day as a day fraction, the form every date-time of the file has.
            insert.bind("@c1", double(time->Time));
            insert.bind("@c2", double(day->Date));
            insert.bind("@c3", i);
            insert.bind("@c4", location->ID());
            insert.bind("@c5", courts);
            insert.exec();
            insert.reset();
          }
        }
      }
    }
  });
}

// ---- loading -----------------------------------------------------------------------------------

void LoadTournamentDays(TDM& dm, TTournament& tournament) {
  tournament.TournamentDays().SetNrOfTimesPerDay(
      dm.Settings().GetSettingInteger(setting::NrTimes.Text(), 10));
  LoadRows(dm, QStringLiteral("select * from tournamentday order by tournamentday"),
           tournament.TournamentDays(), DayFields());
}

void LoadTournamentTimes(TDM& dm, TTournament& tournament) {
  TTournamentDays& days = tournament.TournamentDays();
  TSectionRows rows(
      dm, QStringLiteral("select * from tournamenttime order by tournamentday,indexnr,location"), false);
  TTournamentDay* day = nullptr;
  while (rows.Next()) {
    const int32_t index = rows.Integer("indexnr");
    // No row of the program has a negative index: such a row is skipped like a too large one.
    if (index < 0 || index > days.NrOfTimesPerDay() - 1)
      continue;
    const TDateTime date = rows.Date("tournamentday");
    if (!day || DateOf(day->Date) != DateOf(date))
      day = days.ItemByDate(date);
    if (!day || index >= day->TournamentTimes().Count())
      continue;
    TLocation* location = ById(tournament.Locations(), rows.Integer("location"));
    if (!location)
      continue;
    TTournamenttime* time = day->TournamentTimes()[index];
    time->Time = rows.Date("tournamenttime");
    time->SetID(rows.Integer("id"));
    time->SetLocationCapacity(location, rows.Integer("courts"));
  }
}

void ConnectTournamentDayTables(TDM& dm, TTournament& tournament) {
  JX_CONNECT_HOOKS(tournament, dm, TournamentDay);
  JX_CONNECT_HOOKS(tournament, dm, TournamentTime);
}
