#include "storage/locationtables.h"

#include "model/events/event.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "model/venue/court.h"
#include "model/venue/courttype.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "storage/databaseerror.h"
#include "storage/tournamentdaytables.h"
#include "storagefixture.h"

namespace {
class LocationTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    InitDefaultCountries(t);
    LoadLocations(*FDM, t);
    LoadCourtTypes(*FDM, t);
    LoadCourts(*FDM, t);
    LoadAvailabilities(*FDM, t, aoCourt);
  }
};

TEST_F(LocationTablesTest, VenueComesBackAndSavingItAgainWritesNothing) {
  InitDefaultCountries(FTournament);
  TLocation* park = FTournament.Locations().Add();
  park->Name = QStringLiteral("Park");
  park->Address = QStringLiteral("Lane 1");
  park->PostalCode = QStringLiteral("1234");
  park->City = QStringLiteral("Town");
  park->State = QStringLiteral("North");
  park->Phone = QStringLiteral("555");
  park->Country = FTournament.Countries()[3];
  park->Save();
  TLocation* hall = FTournament.Locations().Add();
  hall->Name = QStringLiteral("Hall");
  hall->Save();
  TCourtType* clay = FTournament.CourtTypes().Add();
  clay->Name = QStringLiteral("Clay");
  clay->Save();
  TCourt* centre = FTournament.Courts().Add();
  centre->Name = QStringLiteral("Centre");
  centre->SetLocation(park);
  centre->CourtSurface = 3;
  centre->SortOrder = 2;
  centre->Save();
  TAvailability* blocked = FTournament.Availabilities().Add();
  blocked->ObjectType = aoCourt;
  blocked->ObjectID = centre->ID();
  blocked->Date = 45500;
  IncludeAvailabilityBit(blocked->AvailabilityBits, 0);
  IncludeAvailabilityBit(blocked->AvailabilityBits, 37);
  IncludeAvailabilityBit(blocked->AvailabilityBits, 95);
  blocked->Save();

  const QStringList tables = {Dump("location"), Dump("courttype"), Dump("court"), Dump("availability")};
  EXPECT_EQ(Get("SELECT coalesce(countryid, 'null') FROM location WHERE id = " + std::to_string(hall->ID())),
            "null");
  auto loaded = Reloaded();
  Load(*loaded);
  TLocation* lpark = loaded->Locations().ItemByID(park->ID());
  ASSERT_TRUE(lpark);
  EXPECT_EQ(lpark->Country, loaded->Countries().ItemByID(park->Country->ID()));
  EXPECT_EQ(loaded->Locations().ItemByID(hall->ID())->Country, nullptr);
  TCourt* lcentre = loaded->Courts().ItemByID(centre->ID());
  ASSERT_TRUE(lcentre);
  EXPECT_EQ(lcentre->Location(), lpark);
  EXPECT_TRUE(lpark->Courts().Contains(lcentre));
  ASSERT_EQ(lcentre->Availability().Count(), 1);
  EXPECT_EQ(lcentre->Availability()[0]->AvailabilityBits, blocked->AvailabilityBits);
  EXPECT_EQ(loaded->CourtTypes()[0]->Name, QStringLiteral("Clay"));

  for (TLocation* item : loaded->Locations())
    item->Save();
  for (TCourtType* item : loaded->CourtTypes())
    item->Save();
  for (TCourt* item : loaded->Courts())
    item->Save();
  for (TAvailability* item : loaded->Availabilities())
    item->Save();
  EXPECT_EQ((QStringList{Dump("location"), Dump("courttype"), Dump("court"), Dump("availability")}), tables);
}

TEST_F(LocationTablesTest, AvailabilityValueOfAnyLengthLoadsFlagByFlag) {
  struct TCase {
    const char* Name;
    const char* Value;  // SQL literal
    std::vector<int> Set;
  };
  const TCase cases[] = {
      {"NULL: available all day", "NULL", {}},
      {"empty", "x''", {}},
      {"two bytes: flags 0 and 15, the rest clear", "x'0180'", {0, 15}},
      {"bit n mod 8 of byte n div 8, least significant first", "x'000000000400000000000080'", {34, 95}},
      {"longer than 12 bytes: the rest is not read", "x'01000000000000000000000001FF'", {0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Exec("DELETE FROM availability");
    Exec(std::string(
             "INSERT INTO availability (objecttype, objectid, day, availability) VALUES (3, 1, 45500, ") +
         c.Value + ")");
    auto loaded = Reloaded();
    LoadAvailabilities(*FDM, *loaded, aoCourt);
    ASSERT_EQ(loaded->Availabilities().Count(), 1);
    std::vector<int> set;
    for (int bit = 0; bit < AvailabilityBitCount; ++bit)
      if (InAvailabilityBits(loaded->Availabilities()[0]->AvailabilityBits, bit))
        set.push_back(bit);
    EXPECT_EQ(set, c.Set);
  }
}

TEST_F(LocationTablesTest, EachObjectTypeIsReadInItsOwnPassAndOthersNever) {
  Exec("INSERT INTO court (id, name) VALUES (7, 'C7')");
  Exec("INSERT INTO player (id, name) VALUES (7, 'P7')");
  Exec("INSERT INTO event (id, name) VALUES (7, 'E7')");
  Exec("INSERT INTO location (id, name) VALUES (7, 'L7')");
  for (int type : {1, 3, 4, 5, 2})
    Exec("INSERT INTO availability (objecttype, objectid, day) VALUES (" + std::to_string(type) +
         ", 7, 45500)");
  Exec("INSERT INTO availability (objecttype, objectid, day) VALUES (3, 99, 45501)");
  const QString before = Dump("availability");
  auto loaded = Reloaded();
  TPlayer* player = loaded->Players().Add();
  player->SetID(7);
  TEvent* event = loaded->Events().Add();
  event->SetID(7);
  TLocation* location = loaded->Locations().Add();
  location->SetID(7);
  TCourt* court = loaded->Courts().Add();
  court->SetID(7);
  for (int type : {aoCourt, aoPlayer, aoEvent})
    LoadAvailabilities(*FDM, *loaded, type);
  EXPECT_EQ(loaded->Availabilities().Count(), 4) << "types 2 and 5 are never read";
  EXPECT_EQ(court->Availability().Count(), 1);
  EXPECT_EQ(player->Availability().Count(), 1);
  EXPECT_EQ(event->Availability().Count(), 1);
  EXPECT_EQ(location->Availability().Count(), 0);
  EXPECT_EQ(Dump("availability"), before);
}

TEST_F(LocationTablesTest, CourtKeepsItsMatchAndDanglingReferencesLoadAsNone) {
  Exec("INSERT INTO court (id, name, location, playermatch) VALUES (1, 'A', 99, 5)");
  Exec("INSERT INTO court (id, name, location, playermatch) VALUES (2, 'B', NULL, 98)");
  Exec("INSERT INTO location (id, name, countryid) VALUES (3, 'L', 9999)");
  auto loaded = Reloaded();
  Load(*loaded);
  TMatch* match = loaded->Matches().Add();
  match->SetID(5);
  LoadCourtMatches(*FDM, *loaded);
  EXPECT_EQ(loaded->Courts().ItemByID(1)->Location(), nullptr);
  EXPECT_EQ(loaded->Courts().ItemByID(1)->Match(), match);
  EXPECT_EQ(loaded->Courts().ItemByID(2)->Match(), nullptr);
  EXPECT_EQ(loaded->Locations().ItemByID(3)->Country, nullptr);
  // Saving a court without a match stores NULL.
  loaded->Courts().ItemByID(2)->Save();
  EXPECT_EQ(Get("SELECT coalesce(playermatch, 'null') FROM court WHERE id = 2"), "null");
}

TEST_F(LocationTablesTest, DeletingALocationTakesItsTimeRowsInOneStep) {
  TLocation* park = FTournament.Locations().Add();
  park->Name = QStringLiteral("Park");
  park->Save();
  const std::string id = std::to_string(park->ID());
  Exec(
      "INSERT INTO tournamenttime (tournamenttime, tournamentday, indexnr, location, courts) VALUES (0.4, "
      "45500, 0, " +
      id + ", 0)");
  Exec(
      "INSERT INTO tournamenttime (tournamenttime, tournamentday, indexnr, location, courts) VALUES (0.4, "
      "45500, 0, 77, 2)");
  // A failure of the second statement leaves the time rows too.
  Exec("CREATE TRIGGER refuse BEFORE DELETE ON location BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_THROW(DeleteLocation(*FDM, park), EDatabaseError);
  EXPECT_EQ(Count("tournamenttime"), 2);
  Exec("DROP TRIGGER refuse");
  park->Delete();
  EXPECT_EQ(Count("location"), 0);
  EXPECT_EQ(Get("SELECT group_concat(location) FROM tournamenttime"), "77");
}

TEST_F(LocationTablesTest, QueuedAvailabilityIsWrittenWholeAndDeletedById) {
  TAvailability* kept = FTournament.Availabilities().Add();
  kept->ObjectType = aoPlayer;
  kept->ObjectID = 4;
  kept->Save();
  TAvailability* gone = FTournament.Availabilities().Add();
  gone->ObjectType = aoPlayer;
  gone->Save();
  TKorvelTransaction& queue = FTournament.Transaction();
  queue.BeginTransaction();
  IncludeAvailabilityBit(kept->AvailabilityBits, 9);
  kept->Date = 45600;
  kept->Save();
  TAvailability* added = FTournament.Availabilities().Add();
  added->ObjectType = aoEvent;
  added->ObjectID = 2;
  FillAvailabilityBits(added->AvailabilityBits);
  added->Save();
  gone->Delete();
  queue.Commit();
  EXPECT_EQ(Count("availability"), 2);
  EXPECT_EQ(Get("SELECT hex(availability) || '/' || day FROM availability WHERE id = " +
                std::to_string(kept->ID())),
            "000200000000000000000000/45600.0");
  EXPECT_EQ(Get("SELECT hex(availability) FROM availability WHERE id = " + std::to_string(added->ID())),
            std::string(24, 'F'));
}
}  // namespace
