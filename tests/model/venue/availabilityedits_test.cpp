#include "model/kernel/alltournamentkinds.h"
#include "model/venue/availabilityedits.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

namespace {

// A court with an id and a working copy of three days, as the grid hands it back.
class AvailabilityEditsTest : public testing::Test {
 protected:
  AvailabilityEditsTest() : Sink(T), Edits(&T) {
    Court = T.Courts().Add();
    Court->SetID(7);
    for (int day = 0; day < 3; ++day)
      Edits.Add()->Date = Day1 + day;
    Sink.TakeLines();
  }
  void Write() { SaveAvailabilityEdits(T, Edits, Court->Availability(), aoCourt, Court->ID()); }

  TTournament T;
  TRecordingSink Sink;
  TCourt* Court = nullptr;
  TAvailabilities Edits;
};

TEST_F(AvailabilityEditsTest, AnUntouchedGridWritesNothing) {
  Write();
  EXPECT_TRUE(Sink.Lines.isEmpty());
  EXPECT_TRUE(Court->Availability().IsEmpty());
  EXPECT_EQ(T.Availabilities().Count(), 0);
}

TEST_F(AvailabilityEditsTest, OneQuarterMakesOneRecordOfTheObject) {
  IncludeAvailabilityBit(Edits[1]->AvailabilityBits, 40);
  Write();
  ASSERT_EQ(Court->Availability().Count(), 1);
  const TAvailability* record = Court->Availability()[0];
  EXPECT_EQ(record->ObjectType, aoCourt);
  EXPECT_EQ(record->ObjectID, 7);
  EXPECT_EQ(record->Date, Day1 + 1);
  EXPECT_EQ(record->AvailabilityBits, Edits[1]->AvailabilityBits);
  EXPECT_EQ(Sink.Lines, QStringList{QStringLiteral("save Availability 1")});
  EXPECT_EQ(T.Availabilities().Count(), 1);

  // Written again unchanged: the same record is saved, no second one made.
  Write();
  EXPECT_EQ(Court->Availability().Count(), 1);
  EXPECT_EQ(T.Availabilities().Count(), 1);
}

TEST_F(AvailabilityEditsTest, AClearedDayLosesEveryRecordOfThatDate) {
  TAvailability* first = Block(T, Court->Availability(), Day1 + 2, Hm(9, 0), Hm(10, 0));
  TAvailability* second = Block(T, Court->Availability(), Day1 + 2 + Hm(12, 0), Hm(8, 0), Hm(9, 0));
  TAvailability* other = Block(T, Court->Availability(), Day1, Hm(9, 0), Hm(10, 0));
  first->SetID(11);
  second->SetID(12);
  IncludeAvailabilityBit(Edits[0]->AvailabilityBits, 20);
  Write();
  EXPECT_EQ(Court->Availability().Data(), std::vector<TAvailability*>{other});
  EXPECT_EQ(other->AvailabilityBits, Edits[0]->AvailabilityBits) << "the kept day takes the grid's bits";
  EXPECT_EQ(Sink.Lines, (QStringList{QStringLiteral("save Availability 1"), QStringLiteral("delete Availability 11"),
                                     QStringLiteral("delete Availability 12")}));
  EXPECT_EQ(T.Availabilities().Count(), 1);
}

TEST_F(AvailabilityEditsTest, AnObjectNotYetSavedStillKeepsItsRecord) {
  TPlayer* player = T.Players().Add();
  IncludeAvailabilityBit(Edits[0]->AvailabilityBits, 1);
  SaveAvailabilityEdits(T, Edits, player->Availability(), aoPlayer, player->ID());
  EXPECT_EQ(player->Availability().Count(), 1);
}

}  // namespace
