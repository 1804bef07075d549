// A small tournament run end to end through the model with its own services: two round-robin
// groups whose winners and one runner-up are forwarded by links into a knock-out with a bye,
// results through to the final, the event's final places and the draw documents.
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <map>

namespace {
void Decide(TMatch* match, int32_t winner, int32_t scoreStatus = 0) {
  ASSERT_NE(match, nullptr);
  match->Scores.Set(1, winner, 6);
  match->Scores.Set(1, 3 - winner, 2);
  match->Scores.Set(2, winner, 6);
  match->Scores.Set(2, 3 - winner, 3);
  match->SetScoreStatus(scoreStatus);
  match->SetWinner(winner);
  match->ProcessWinner();
  match->Save();
}

// Line a beats line c of a group.
void Beats(TDraw* group, int32_t a, int32_t c) {
  const bool flip = a > c;
  Decide(group->MatchByPlanning(std::min(a, c) * 1000 + std::max(a, c)), flip ? 2 : 1);
}

TEntry* Line(TDraw* draw, int32_t n) {
  return draw->EntryMatchByLineNr(n)->Entry();
}

class TournamentScenario : public testing::Test {
 protected:
  TournamentScenario() : FSink(FTournament), FBuilder(FTournament) {
    // The standings rules a tournament's settings load by default.
    FTournament.SetStandingRules(QStringLiteral("1,5,6,7,10"));
  }

  TDraw* Group(const char* name) {
    TDraw* group = FBuilder.RoundRobin(FEvent, 3);
    group->Name = QString::fromUtf8(name);
    group->SetStage(FGroups);
    for (int32_t n = 1; n <= 3; ++n) {
      TPlayer* player = FTournament.Players().Add();
      player->FirstName = QStringLiteral("P%1").arg(n);
      player->LastName = QString::fromUtf8(name) + QStringLiteral(" O'Brien & \"Sons\" <b>");
      Line(group, n)->SetPlayer1(player);
    }
    return group;
  }

  TLink* LinkTo(TDraw* source, int32_t ranking, TMatch* position) {
    TLink* link = FTournament.Links().Add();
    link->SetSourceDraw(source);
    link->SourceRanking = ranking;
    link->InternalSourceRanking = ranking;
    position->SetLink(link);
    return link;
  }

  TTournament FTournament;
  TRecordingSink FSink;
  TTournamentBuilder FBuilder;
  TEvent* FEvent = FBuilder.Event("MS");
  TStage* FGroups = FBuilder.Stage(FEvent, 1);
  TStage* FFinal = FBuilder.Stage(FEvent, 1);
};
}  // namespace

TEST_F(TournamentScenario, GroupsLinksKnockOutFinalPlacesAndDrawDocument) {
  // Later stages are shown first.
  FGroups->SetDisplayOrder(2);
  FFinal->SetDisplayOrder(1);
  TDraw* groupA = Group("A");
  TDraw* groupB = Group("B");
  groupB->SetPosition(4);
  TDraw* knockOut = FBuilder.KnockOut(FEvent, 4);
  knockOut->Name = QStringLiteral("Final");
  knockOut->SetStage(FFinal);
  // The knock-out's lines are fed by links only; line 3 stays a bye.
  for (int32_t line = 1; line <= 4; ++line) {
    TMatch* position = knockOut->MatchByPlanning(3000 + line);
    TEntry* placeholder = position->Entry();
    position->SetEntry(nullptr);
    placeholder->Delete();
  }
  TLink* a1 = LinkTo(groupA, 1, knockOut->MatchByPlanning(3001));
  TLink* b2 = LinkTo(groupB, 2, knockOut->MatchByPlanning(3002));
  TLink* b1 = LinkTo(groupB, 1, knockOut->MatchByPlanning(3004));
  FBuilder.AssignIDs();
  int32_t id = 1000;
  for (TPlayer* player : FTournament.Players())
    player->SetID(++id);

  // Before any result the group winner may go on to the final through the link.
  TEntry* alpha = Line(groupA, 1);
  TMatchList toPlay;
  alpha->GetMatchesToPlay(toPlay, false, true);
  EXPECT_EQ(toPlay.Count(), 4);  // two group matches, then the semi-final and the final
  EXPECT_EQ(alpha->MaxMatchesToFinal(), 4);

  // Group A in line order; group B won by line 3, line 1 second.
  Beats(groupA, 1, 2);
  Beats(groupA, 1, 3);
  Beats(groupA, 2, 3);
  Beats(groupB, 3, 1);
  Beats(groupB, 3, 2);
  Beats(groupB, 1, 2);
  ASSERT_EQ(groupA->RankingList().Count(), 3);
  EXPECT_EQ(groupA->RankingList()[0]->Entry(), alpha);
  EXPECT_EQ(groupB->RankingList()[0]->Entry(), Line(groupB, 3));
  EXPECT_EQ(groupB->RankingList()[1]->Entry(), Line(groupB, 1));
  EXPECT_EQ(alpha->NumMatchesPlayedExclWalkovers(), 2);

  for (TLink* link : {a1, b2, b1}) {
    link->AutoForward(true);
    EXPECT_TRUE(link->Forwarded());
    EXPECT_TRUE(link->IsCorrect());
  }
  knockOut->ForwardByes();
  TEntry* bravo = Line(groupB, 3);
  TEntry* runnerUp = Line(groupB, 1);
  EXPECT_EQ(knockOut->MatchByPlanning(3001)->Entry(), alpha);
  EXPECT_EQ(knockOut->MatchByPlanning(3002)->Entry(), runnerUp);
  EXPECT_EQ(knockOut->MatchByPlanning(2002)->Entry(), bravo);  // past the bye
  EXPECT_TRUE(alpha->IsPlacedInStage(FFinal));
  EXPECT_EQ(bravo->NumMatchesPlayedExclWalkovers(), 2);  // the bye is no match played

  // Placed in the knock-out, the group winner plays the semi-final next.
  toPlay.Clear();
  alpha->GetMatchesToPlay(toPlay, false, false);
  ASSERT_EQ(toPlay.Count(), 1);
  EXPECT_EQ(toPlay[0], knockOut->MatchByPlanning(2001));

  Decide(knockOut->MatchByPlanning(2001), 2);  // the runner-up beats the group winner
  Decide(knockOut->MatchByPlanning(1001), 1);
  EXPECT_EQ(knockOut->MatchByPlanning(1001)->Entry(), runnerUp);
  EXPECT_EQ(runnerUp->NumMatchesPlayedExclWalkovers(), 4);
  EXPECT_FALSE(runnerUp->Active());

  TEntryList placed;
  FEvent->CalculateFinalPositions(placed);
  std::map<const TEntry*, std::pair<int32_t, int32_t>> places;
  for (TEntry* entry : placed)
    places[entry] = {entry->Position1, entry->Position2};
  EXPECT_EQ(places[runnerUp], std::make_pair(1, 1));
  EXPECT_EQ(places[bravo], std::make_pair(2, 2));
  EXPECT_EQ(places[alpha].first, 3);

  // Every draw document is well-formed XML and carries the escaped names.
  for (TDraw* draw : {groupA, groupB, knockOut}) {
    QStringList xml;
    draw->AsXML(xml);
    ASSERT_FALSE(xml.isEmpty());
    const QString text =
        QStringLiteral("<DOC>") + xml.join(QStringLiteral("\r\n")) + QStringLiteral("</DOC>");
    QDomDocument document;
    const auto parsed = document.setContent(text);
    EXPECT_TRUE(static_cast<bool>(parsed)) << draw->Name.toStdString() << ": " << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("O&apos;Brien &amp; &quot;Sons&quot; &lt;b&gt;")) ||
                text.contains(QStringLiteral("O'Brien &amp; &quot;Sons&quot; &lt;b&gt;")))
        << text.toStdString();
  }
}
