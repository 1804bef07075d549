#include "app/roster/acceptancestatus.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
// An event with a main and a qualifying stage; entries with the given main statuses.
class AcceptanceStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Event = B.Event("MS");
    Main = B.Stage(Event, 1);
    Qual = B.Stage(Event, 2);
    Other = B.Stage(Event, 9998);
  }
  TEntry* Add(int32_t mainStatus, bool partner = false) {
    TEntry* entry = B.Entry(Event);
    entry->SetPlayer1(B.Person("One"));
    if (partner)
      entry->SetPlayer2(B.Person("Two"));
    entry->AddToStage(Main)->Status = mainStatus;
    Entries.push_back(entry);
    return entry;
  }
  QString Build(int edition, const TStage* stage) {
    return BuildAcceptanceStatus({edition, Event, stage, Entries, false});
  }

  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TStage *Main = nullptr, *Qual = nullptr, *Other = nullptr;
  std::vector<const TEntry*> Entries;
};

TEST_F(AcceptanceStatusTest, FrameOnlyWithoutTablesAndNothingWithoutEvent) {
  Add(4);
  for (int edition : {edMVJX, edRUREDI}) {
    const QString page = Build(edition, Other);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html>"))) << edition;
    EXPECT_TRUE(page.contains(QStringLiteral("<table width=\"600\" cellspacing=\"0\" cellpadding=\"0\">")));
    EXPECT_FALSE(page.contains(QStringLiteral("<table cellspacing"))) << "no count table";
    EXPECT_TRUE(page.contains(QStringLiteral("thead td { text-align: center; }")));
  }
  EXPECT_EQ(BuildAcceptanceStatus({edMVJX, nullptr, Main, Entries, false}), QString());
  EXPECT_EQ(Build(edJX, Main), QString());
}

TEST_F(AcceptanceStatusTest, MainDrawCountsByStatus) {
  Add(4), Add(4), Add(3), Add(2), Add(1), Add(23);
  const QString page = Build(edMVJX, Main);
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"50\">DA</td>\n<td width=\"50\" class=\"border\">2</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"50\">Q+LL</td>\n<td width=\"50\" class=\"border\">2</td>")));
  EXPECT_TRUE(
      page.contains(QStringLiteral("<th width=\"50\">Total</th>\n<th width=\"50\" class=\"closingborder\">6</th>")));
  // RUREDI has no SE row, but its total still counts the listed statuses it knows.
  EXPECT_FALSE(Build(edRUREDI, Main).contains(QStringLiteral(">SE<")));
}

TEST_F(AcceptanceStatusTest, MalvoriShowsTheThirdColumnAboveAge12Only) {
  Add(4);
  struct {
    int32_t maxAge;
    bool seeded;
  } cases[] = {{0, false}, {12, false}, {13, true}};
  for (const auto& c : cases) {
    Event->MaxAge = c.maxAge;
    EXPECT_EQ(Build(edMVJX, Main).contains(QStringLiteral("<th colspan=\"2\">Seeded</th>")), c.seeded) << c.maxAge;
    EXPECT_EQ(Build(edMVJX, Qual).contains(QStringLiteral("<caption>Status</caption>")), c.seeded) << c.maxAge;
  }
}

TEST_F(AcceptanceStatusTest, EventTypesPerEdition) {
  Add(4, true);
  Add(4, false);
  Event->EventType = 2;
  struct {
    int32_t gender;
    int edition;
    bool tables;
  } cases[] = {{genderMixed, edMVJX, false}, {genderMixed, edRUREDI, true}, {genderAny, edRUREDI, false},
               {genderQuad, edRUREDI, false}, {genderMen, edMVJX, true}};
  for (const auto& c : cases) {
    Event->Gender = c.gender;
    EXPECT_EQ(Build(c.edition, Main).contains(QStringLiteral("<table cellspacing")), c.tables)
        << c.gender << " " << c.edition;
  }
  Event->Gender = genderMen;
  const QString page = Build(edRUREDI, Main);
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"70\">Non-Partnered</td>\n<td width=\"30\" "
                                           "class=\"closingborder\">1</td>")));
}
}  // namespace
