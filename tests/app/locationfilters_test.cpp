#include "app/roster/locationfilters.h"
#include "app/session/pages.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

class LocationFilters : public ::testing::Test {
 protected:
  void SetUp() override {
    North = B.Location();
    North->Name = QStringLiteral("North");
    South = B.Location();
    South->Name = QStringLiteral("South");
    for (int32_t i = 0; i < 6; ++i)
      B.Court(North);
    for (int32_t i = 0; i < 4; ++i)
      B.Court(South);
  }
  static QStringList Captions(const std::vector<TLocationFilterItem>& items) {
    QStringList captions;
    for (const TLocationFilterItem& item : items)
      captions << QStringLiteral("%1|%2").arg(item.Caption).arg(item.ImageIndex);
    return captions;
  }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TLocation* North = nullptr;
  TLocation* South = nullptr;
};

TEST_F(LocationFilters, CourtUsageNamesTheCourtCountsInTheSportsWord) {
  struct TCase {
    const char* Term;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"courts", {"All|-1", "North (6 courts)|49", "South (4 courts)|49"}},
      {"Tables", {"All|-1", "North (6 tables)|49", "South (4 tables)|49"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Term);
    Program().CourtsTermLower = QString::fromLatin1(c.Term);
    const TLocationFilters filters = FillLocationFilters(T);
    EXPECT_EQ(Captions(filters.CourtUsage), c.Expected);
    EXPECT_EQ(Captions(filters.Matches), (QStringList{"All|-1", "North|49", "South|49"}));
    EXPECT_EQ(filters.OrderOfPlay.size(), 3u);
    EXPECT_EQ(filters.CourtUsage[1].Location, North);
    EXPECT_EQ(filters.CourtUsage[0].Location, nullptr);
  }
}

TEST_F(LocationFilters, MatchesBoxStartsOnTheTournamentsFilterOthersOnAll) {
  EXPECT_EQ(FillLocationFilters(T).MatchesIndex, 0);
  T.SetLocationFilter(South);
  const TLocationFilters filters = FillLocationFilters(T);
  EXPECT_EQ(filters.MatchesIndex, 2);
  EXPECT_EQ(filters.CourtUsageIndex, 0);
  EXPECT_EQ(filters.OrderOfPlayIndex, 0);
}

TEST_F(LocationFilters, StatusLineTextsByPageAndEdition) {
  B.Person("Anders");
  B.Person("Berg");
  const TOrderOfPlayCounts oop{40, 12, 9};
  struct TCase {
    int32_t Page;
    int Edition;
    const TOrderOfPlayCounts* Counts;
    QString Expected;
  };
  const TCase cases[] = {
      {pgPlayers, edJX, nullptr, "2 Players"},
      {pgRoster, edJX, nullptr, ""},
      {pgDraws, edRERUD, nullptr,
       "[Enter] Score [F8] Find Player In Roster [F9] Find Player In Draw [F10] Player Matches"},
      {pgDraws, edMVJX, nullptr,
       "[Enter] Score [F6] Show Match [F7] Schedule [F9] Find Player In Draw [F10] Player Matches [F12] Change "
       "Partner"},
      {pgMatches, edJX, nullptr,
       "[Enter] Score [F6] Show Draw [F7] Schedule [F9] Find Player In Draw  [F10] Player Matches"},
      {pgNotes, edJX, nullptr, "0 Notes"},
      {pgMessages, edJX, nullptr, "0 message(s), 0 not sent"},
      {pgOrderOfPlay, edJX, &oop, "40 cells, 12 matches, 9 not finished"},
      {pgOrderOfPlay, edJX, nullptr, ""},
      {pgOverview, edJX, nullptr, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expected.toStdString());
    Program().Edition = c.Edition;
    EXPECT_EQ(StatusCountText(c.Page, T, c.Counts), c.Expected);
  }
}

}  // namespace
