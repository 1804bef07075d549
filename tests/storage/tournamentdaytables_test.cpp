#include "storage/tournamentdaytables.h"

#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "storage/databaseerror.h"
#include "storage/locationtables.h"
#include "storage/settings.h"
#include "storagefixture.h"

namespace {
class TournamentDayTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    LoadLocations(*FDM, t);
    LoadTournamentDays(*FDM, t);
    LoadTournamentTimes(*FDM, t);
  }

  TLocation* Location(const char* name) {
    TLocation* location = FTournament.Locations().Add();
    location->Name = QLatin1String(name);
    location->Save();
    return location;
  }
  TTournamentDay* Day(TDateTime date) {
    TTournamentDay* day = FTournament.TournamentDays().Add();
    day->Date = date;
    day->Save();
    return day;
  }
  // "time/index/location/courts" of every row, in that order.
  std::string TimeRows() {
    return Get(
        "SELECT coalesce(group_concat(r, ' '), '') FROM (SELECT tournamentday || '@' || tournamenttime || "
        "'/' || "
        "indexnr || '/' || location || '/' || courts AS r FROM tournamenttime ORDER BY tournamentday, "
        "indexnr, "
        "location)");
  }
};

TEST_F(TournamentDayTablesTest, DaysAndSlotsComeBackFromTheRewrittenTable) {
  FTournament.TournamentDays().SetNrOfTimesPerDay(3);
  FDM->Settings().SetSettingInteger(QStringLiteral("NrTimes"), 3);
  TLocation* park = Location("Park");
  TLocation* hall = Location("Hall");
  TTournamentDay* second = Day(45501.0);
  TTournamentDay* first = Day(45500.0);
  first->AllowAvailability = true;
  first->StartAvailability = 0.25;
  first->EndAvailability = 0.75;
  first->Save();
  first->TournamentTimes()[0]->Time = 0.375;  // 09:00
  first->TournamentTimes()[0]->SetLocationCapacity(park, 4);
  first->TournamentTimes()[0]->SetLocationCapacity(hall, 2);
  first->TournamentTimes()[1]->Time = 9.5 / 24;
  first->TournamentTimes()[1]->SetLocationCapacity(hall, 3);  // the first location has none: a 0 row
  second->TournamentTimes()[0]->Time = 10.0 / 24;
  second->TournamentTimes()[0]->SetLocationCapacity(hall, 0);  // neither has courts: still one row
  RebuildTournamentTimes(*FDM, FTournament);
  const std::string p = std::to_string(park->ID()), h = std::to_string(hall->ID());
  const std::string half10 = Get("SELECT 9.5/24"), ten = Get("SELECT 10.0/24");
  EXPECT_EQ(TimeRows(), "45500.0@0.375/0/" + p + "/4 45500.0@0.375/0/" + h + "/2 45500.0@" + half10 + "/1/" +
                            p + "/0 45500.0@" + half10 + "/1/" + h + "/3 45500.0@0.0/2/" + p + "/0 45501.0@" +
                            ten + "/0/" + p + "/0 45501.0@0.0/1/" + p + "/0 45501.0@0.0/2/" + p + "/0");

  auto loaded = Reloaded();
  Load(*loaded);
  ASSERT_EQ(loaded->TournamentDays().Count(), 2);
  TTournamentDay* lfirst = loaded->TournamentDays()[0];
  EXPECT_EQ(lfirst->ID(), first->ID()) << "days come in date order";
  EXPECT_TRUE(lfirst->AllowAvailability);
  EXPECT_EQ(lfirst->StartAvailability, 0.25);
  EXPECT_EQ(lfirst->EndAvailability, 0.75);
  ASSERT_EQ(lfirst->TournamentTimes().Count(), 3);
  TTournamenttime* slot = lfirst->TournamentTimes()[0];
  EXPECT_EQ(slot->Time, 0.375);
  EXPECT_EQ(slot->GetLocationCapacity(loaded->Locations().ItemByID(park->ID())), 4);
  EXPECT_EQ(slot->GetLocationCapacity(loaded->Locations().ItemByID(hall->ID())), 2);
  EXPECT_EQ(slot->ID(),
            std::stoi(Get("SELECT id FROM tournamenttime WHERE indexnr = 0 AND tournamentday = 45500 "
                          "AND location = " +
                          h)))
      << "a slot keeps the id of its last row, the highest location";
  EXPECT_EQ(lfirst->TournamentTimes()[1]->Time, 9.5 / 24);
  EXPECT_EQ(loaded->TournamentDays()[1]->TournamentTimes()[0]->Time, 10.0 / 24);
}

TEST_F(TournamentDayTablesTest, TimeRowsThatFitNoSlotAreSkipped) {
  Exec("INSERT INTO location (id, name) VALUES (1, 'Park')");
  Exec("INSERT INTO tournamentday (id, tournamentday) VALUES (1, 45500)");
  struct TCase {
    const char* Name;
    const char* Row;  // tournamenttime, tournamentday, indexnr, location, courts
    bool Read;
  };
  const TCase cases[] = {
      {"a row of the day, its time part ignored", "0.5, 45500.75, 1, 1, 2", true},
      {"index beyond the slots of a day", "0.5, 45500, 10, 1, 2", false},
      {"negative index", "0.5, 45500, -1, 1, 2", false},
      {"date without a day", "0.5, 45502, 1, 1, 2", false},
      {"location gone", "0.5, 45500, 1, 9, 2", false},
      {"no location (a single save wrote it)", "0.5, 45500, 1, NULL, NULL", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Exec("DELETE FROM tournamenttime");
    Exec(std::string("INSERT INTO tournamenttime (tournamenttime, tournamentday, indexnr, location, courts) "
                     "VALUES (") +
         c.Row + ")");
    auto loaded = Reloaded();
    Load(*loaded);
    ASSERT_EQ(loaded->TournamentDays()[0]->TournamentTimes().Count(), 10) << "NrTimes defaults to 10";
    TTournamenttime* slot = loaded->TournamentDays()[0]->TournamentTimes()[1];
    EXPECT_EQ(slot->Time, c.Read ? 0.5 : 0.0);
    EXPECT_EQ(slot->GetLocationCapacity(loaded->Locations()[0]), c.Read ? 2 : 0);
  }
}

TEST_F(TournamentDayTablesTest, FailedRewriteKeepsTheOldRowsAndRaises) {
  FTournament.TournamentDays().SetNrOfTimesPerDay(2);
  TLocation* park = Location("Park");
  TTournamentDay* day = Day(45500);
  day->TournamentTimes()[0]->Time = 0.375;
  day->TournamentTimes()[0]->SetLocationCapacity(park, 4);
  RebuildTournamentTimes(*FDM, FTournament);
  const std::string before = TimeRows();
  day->TournamentTimes()[0]->SetLocationCapacity(park, 6);
  Exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON tournamenttime WHEN NEW.courts = 6 BEGIN SELECT "
      "RAISE(ABORT, 'refused'); END");
  EXPECT_THROW(SaveTournamentTimes(*FDM, FTournament), EDatabaseError);
  EXPECT_EQ(TimeRows(), before);
}

TEST_F(TournamentDayTablesTest, RewriteReportsItsProgressPerSlot) {
  FTournament.TournamentDays().SetNrOfTimesPerDay(2);
  Location("Park");
  Day(45500);
  Day(45501);
  std::vector<std::pair<int32_t, int32_t>> reported;
  FDM->OnProgressUpdate = [&](TDM*, int32_t value, int32_t max) { reported.emplace_back(value, max); };
  RebuildTournamentTimes(*FDM, FTournament);
  const std::vector<std::pair<int32_t, int32_t>> expected = {{-1, 2}, {-1, 2}, {49, 2}, {49, 2}};
  EXPECT_EQ(reported, expected);
}

TEST_F(TournamentDayTablesTest, WithoutLocationsNoTimeRowsAreWritten) {
  FTournament.TournamentDays().SetNrOfTimesPerDay(2);
  TTournamentDay* day = Day(45500);
  day->TournamentTimes()[0]->Time = 0.375;
  RebuildTournamentTimes(*FDM, FTournament);
  EXPECT_EQ(Count("tournamenttime"), 0);
}

TEST_F(TournamentDayTablesTest, SingleSaveOfASlotWritesNoLocation) {
  FTournament.TournamentDays().SetNrOfTimesPerDay(3);
  TTournamentDay* day = Day(45500);
  TTournamenttime* slot = day->TournamentTimes()[2];
  slot->Time = 0.5;
  slot->Save();
  ASSERT_GT(slot->ID(), 0);
  EXPECT_EQ(
      Get("SELECT tournamenttime || '/' || tournamentday || '/' || indexnr || '/' || coalesce(location, "
          "'null') FROM tournamenttime"),
      "0.5/45500.0/2/null");
  slot->Delete();
  EXPECT_EQ(Count("tournamenttime"), 0);
}
}  // namespace
