#include "app/orderofplay/ooplists.h"
#include "app/orderofplay/oopmoves.h"
#include "model/kernel/alltournamentkinds.h"
#include "scheduling/orderofplaylayout.h"
#include "tests/model/venue/orderofplayfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

// The fixture's day with its cells made, a second day beside it, and the moves.
struct TMoveCase {
  TMoveCase() : moves(*f.t, ui) {
    f.oop->NumRounds = 3;
    TOrderOfPlayLayout(*f.t, *f.oop, nullptr);
    saturday = f.t->TournamentDays().Add();
    saturday->Date = f.day->Date + 1;
    saturday->SetID(2);
    second = f.AddOrderOfPlay(saturday);
    second->NumRounds = 2;
    TOrderOfPlayLayout(*f.t, *second, nullptr);
  }
  TOrderOfPlayItem* Cell(TCourt* court, int32_t round, TOrderOfPlay* oop = nullptr) {
    return (oop ? oop : f.oop)->OrderOfPlayItems().ItemByCourtRound(court, round);
  }
  TOrderOfPlayFixture f;
  TScriptedUserInterface ui;
  TOOPMoves moves;
  TTournamentDay* saturday = nullptr;
  TOrderOfPlay* second = nullptr;
};

}  // namespace

TEST(OOPMoves, DroppingAMatchFromTheList) {
  TMoveCase c;
  TMatch* m = c.f.At(2001);
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.centre, 2), *m));
  EXPECT_EQ(c.Cell(c.f.centre, 2)->OrderOfPlayType, 0) << "row 2 keeps its heading";
  EXPECT_EQ(m->PlayTime(), c.f.day->Date);
  EXPECT_EQ(m->Court(), c.f.centre);

  c.ui.ExpectYesNo(QStringLiteral("already on this order of play (2nd match on Centre,"), false);
  EXPECT_FALSE(c.moves.DropMatch(*c.Cell(c.f.court2, 1), *m));
  EXPECT_EQ(c.Cell(c.f.court2, 1)->Match(), nullptr) << "No changes nothing";

  c.ui.ExpectYesNo(QStringLiteral("re-schedule this match"), true);
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.court2, 1), *m));
  EXPECT_EQ(c.Cell(c.f.centre, 2)->Match(), nullptr) << "the old cell is emptied";
  EXPECT_EQ(c.Cell(c.f.court2, 1)->OrderOfPlayType, 1) << "row 1 starts the day";

  c.ui.ExpectYesNo(QStringLiteral("Are you sure you want to schedule this match on"), true);
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.centre, 1, c.second), *m));
  EXPECT_EQ(m->OrderOfPlayItems().Count(), 2) << "the other day is kept";
  EXPECT_EQ(m->PlayTime(), c.saturday->Date) << "the latest day gives the play time";
  EXPECT_TRUE(c.ui.Questions.last().contains(QStringLiteral("1st match on Court 2 [")));

  TMatch* other = c.f.At(2002);
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.court2, 2), *other));
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.court2, 2), *c.f.At(1001)));
  EXPECT_EQ(other->OrderOfPlayItems().Count(), 0) << "a replaced match leaves the cell";
  EXPECT_EQ(other->PlayTime(), 0.0) << "and loses its day";
  EXPECT_TRUE(c.ui.AllUsed());
}

TEST(OOPMoves, SwapsUmpiresAndTheLock) {
  TMoveCase c;
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.centre, 2), *c.f.At(2001)));
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.court2, 3), *c.f.At(2002)));
  c.Cell(c.f.centre, 2)->Text = QStringLiteral("A");
  EXPECT_FALSE(c.moves.MoveCell(*c.Cell(c.f.centre, 2), *c.Cell(c.f.centre, 2))) << "onto itself: nothing";
  ASSERT_TRUE(c.moves.MoveCell(*c.Cell(c.f.centre, 2), *c.Cell(c.f.court2, 3)));
  EXPECT_EQ(c.Cell(c.f.court2, 3)->Match(), c.f.At(2001));
  EXPECT_EQ(c.Cell(c.f.centre, 2)->Match(), c.f.At(2002));
  EXPECT_EQ(c.Cell(c.f.court2, 3)->Text, QStringLiteral("A")) << "the texts swap too";
  EXPECT_EQ(c.f.At(2001)->Court(), c.f.court2);

  TOfficial* umpire = c.f.t->Officials().Add();
  EXPECT_FALSE(c.moves.DropOfficial(*c.Cell(c.f.centre, 1), *umpire)) << "an empty cell takes no umpire";
  ASSERT_TRUE(c.moves.DropOfficial(*c.Cell(c.f.centre, 2), *umpire));
  EXPECT_EQ(c.f.At(2002)->Official1(), umpire);

  c.f.oop->Locked = true;
  EXPECT_FALSE(c.moves.DropMatch(*c.Cell(c.f.centre, 1), *c.f.At(1001)));
  EXPECT_EQ(c.ui.Messages.last(),
            QStringLiteral("Error: You cannot move matches as this order of play is locked. Use the right mouse "
                           "menu to set the lock status."));
  EXPECT_EQ(c.Cell(c.f.centre, 1)->Match(), nullptr);
}

TEST(OOPMoves, HeadingMenuAndFindPlayer) {
  TMoveCase c;
  const auto menu = TOOPMoves::HeadingMenu();
  ASSERT_EQ(menu.size(), 10u);
  EXPECT_EQ(menu[0].second, QStringLiteral("Starting at "));
  EXPECT_EQ(menu[9].second, QStringLiteral("After rest, Court && Time TBA")) << "\"&\" doubled";
  EXPECT_TRUE(c.moves.SetOOPItemType(*c.Cell(c.f.centre, 1), 2));
  EXPECT_FALSE(c.moves.SetOOPItemType(*c.Cell(c.f.centre, 1), 2));

  EXPECT_TRUE(c.moves.FindPlayer(c.f.players[0]).empty());
  EXPECT_EQ(c.ui.Messages.last(), QStringLiteral("Information: This player is not found in any order of play."));
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.centre, 1), *c.f.At(2001)));
  EXPECT_EQ(c.moves.FindPlayer(c.f.players[0]).size(), 1u);
  c.ui.ExpectYesNo(QStringLiteral("as well"), true);
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.centre, 1, c.second), *c.f.At(2001)));
  EXPECT_EQ(c.moves.FindPlayer(c.f.players[0]).size(), 2u) << "one per day";
  c.f.At(2001)->SetWinner(1);
  EXPECT_TRUE(c.moves.FindPlayer(c.f.players[0]).empty()) << "finished matches are not looked at";
}

TEST(OOPMoves, ClearOrderOfPlayAsksAndRefusesALock) {
  TMoveCase c;
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.centre, 1), *c.f.At(2001)));
  c.f.oop->Locked = true;
  EXPECT_FALSE(c.moves.ClearOrderOfPlay(*c.f.oop));
  EXPECT_TRUE(c.ui.Questions.isEmpty()) << "the lock message comes first";
  c.f.oop->Locked = false;
  c.ui.ExpectYesNo(QStringLiteral("clear the order of play"), true);
  ASSERT_TRUE(c.moves.ClearOrderOfPlay(*c.f.oop));
  EXPECT_EQ(c.f.At(2001)->OrderOfPlayItems().Count(), 0);
  EXPECT_EQ(c.f.At(2001)->PlayTime(), 0.0);
}

TEST(OOPLists, FiltersTextsAndInfoPanel) {
  TMoveCase c;
  for (TMatch* match : c.f.draw->Matches()) {
    match->RoundNr = match->Planning() / 1000;
    match->RoundName = QStringLiteral("R%1").arg(match->RoundNr);
  }
  const std::vector<TOOPListEntry> draws = OOPDrawEntries(*c.f.t);
  ASSERT_EQ(draws.size(), 1u);
  const std::vector<TOOPListEntry> rounds = OOPRoundEntries(draws[0].Match);
  ASSERT_GE(rounds.size(), 2u);
  std::vector<TMatch*> semis;
  for (const TOOPListEntry& round : rounds)
    if (round.Match->Planning() / 1000 == 2)
      semis = OOPRoundMatches(round.Match, draws[0].Match);
  EXPECT_EQ(semis.size(), 2u);
  EXPECT_EQ(OOPInfoText(semis), QStringLiteral("Total matches: 2, Not scheduled: 2"));
  EXPECT_TRUE(OOPMatchColumn(c.f.At(1001), 1).contains(QStringLiteral(" or "))) << "an undecided side";

  c.f.players[0]->SetName(QStringLiteral("<b>Berg</b>"));
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.centre, 1), *c.f.At(2001)));
  const QString html = OOPMatchInfoHtml(c.Cell(c.f.centre, 1));
  EXPECT_TRUE(html.startsWith(QStringLiteral("<html><head><title>Untitled Page</title>")));
  EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Berg&lt;/b&gt;"))) << "names are escaped";
  EXPECT_EQ(OOPMatchInfoHtml(c.Cell(c.f.court2, 1)), QString()) << "an empty cell clears the panel";
  EXPECT_EQ(OOPMatchColumn(c.f.At(2001), 3), QStringLiteral("1st match on Centre"));
}

TEST(OOPMoves, LivescoreOnAMirrorCellFlipsTheReverseMatch) {
  TMoveCase c;
  TDraw* group = c.f.b->RoundRobin(c.f.b->Event("RR"), 3);
  TMatch* mirror = nullptr;
  for (TMatch* match : group->Matches())
    if (!mirror && !match->IsMatch() && match->ReverseMatch())
      mirror = match;
  ASSERT_NE(mirror, nullptr);
  c.Cell(c.f.centre, 3)->SetMatch(mirror);
  EXPECT_EQ(c.moves.ToggleLivescore(*c.Cell(c.f.centre, 3), false), mirror->ReverseMatch());
  EXPECT_EQ(mirror->ReverseMatch()->Livescore(), 1);
  EXPECT_EQ(mirror->Livescore(), 0);
  EXPECT_EQ(c.moves.ToggleLivescore(*c.Cell(c.f.centre, 3), true), mirror->ReverseMatch());
  EXPECT_EQ(mirror->ReverseMatch()->VideoStreaming(), 1);
}

TEST(OOPLists, TheInfoPanelPageAsText) {
  TMoveCase c;
  TLocation* park = c.f.b->Location();
  park->Name = QStringLiteral("Park");
  c.f.court2->SetLocation(park);
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.centre, 1), *c.f.At(2001)));
  ASSERT_TRUE(c.moves.DropMatch(*c.Cell(c.f.court2, 3), *c.f.At(1001)));
  const QString html = OOPMatchInfoHtml(c.Cell(c.f.centre, 1));
  // The player's later match at the other location marks its location cell.
  const QString expected = QStringLiteral(
      "</style></head><body><table cellspacing=\"0\" cellpadding=\"0\"><tbody>\n"
      "<tr><td colspan=\"3\"><h3>Berg, Anna</h3></td></tr>\n"
      "<tr><td colspan=\"3\"><h4 class=\"single\">MS</h4></td></tr>\n"
      "<tr><td class=\"nr\">#1</td><td class=\"court\">Centre</td><td class=\"location\"></td></tr>\n"
      "<tr><td class=\"nr\">#3</td><td class=\"court\">Court 2</td><td class=\"location highlight\">Park</td></tr>\n"
      "<tr><td colspan=\"3\"><h3>Dunn, Carla</h3></td></tr>\n"
      "<tr><td colspan=\"3\"><h4 class=\"single\">MS</h4></td></tr>\n"
      "<tr><td class=\"nr\">#1</td><td class=\"court\">Centre</td><td class=\"location\"></td></tr>\n"
      "<tr><td class=\"nr\">#3</td><td class=\"court\">Court 2</td><td class=\"location highlight\">Park</td></tr>\n"
      "</tbody></table></body></html>");
  EXPECT_EQ(html.mid(html.indexOf(QStringLiteral("</style>"))), expected);
  EXPECT_TRUE(html.contains(QStringLiteral("h4 { min-width: 40px; text-align: center; background: #0f9fea;")));
}
