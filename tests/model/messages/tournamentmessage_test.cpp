#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

namespace {

TEST(TournamentMessages, NewMessageDefaults) {
  TTournament t;
  TTournamentMessage* message = t.TournamentMessages().Add();
  EXPECT_EQ(message->ID(), 0);
  EXPECT_EQ(message->MessageType, mtEmail);
  EXPECT_EQ(message->EmailType, emailOther);
  EXPECT_EQ(message->Status, 0);
  EXPECT_EQ(message->GUID.size(), 38);
  EXPECT_NE(message->GUID, t.TournamentMessages().Add()->GUID);
}

TEST(TournamentMessages, FindGUIDMatchesTheWholeIdOnly) {
  TTournament t;
  TTournamentMessage* first = t.TournamentMessages().Add();
  TTournamentMessage* second = t.TournamentMessages().Add();
  first->GUID = QStringLiteral("{AAAA1111-0000-0000-0000-000000000001}");
  second->GUID = QStringLiteral("{BBBB2222-0000-0000-0000-000000000002}");
  EXPECT_EQ(t.TournamentMessages().FindGUID(second->GUID), second);
  EXPECT_EQ(t.TournamentMessages().FindGUID(QStringLiteral("BBBB2222-0000-0000-0000-000000000002")), second);
  EXPECT_EQ(t.TournamentMessages().FindGUID(QStringLiteral("{bbbb2222-0000-0000-0000-000000000002}")), second);
  EXPECT_EQ(t.TournamentMessages().FindGUID(QStringLiteral("0000-0000")), nullptr)
      << "a part of an id confirms nothing";
  EXPECT_EQ(t.TournamentMessages().FindGUID(QStringLiteral("{}")), nullptr);
  EXPECT_EQ(t.TournamentMessages().FindGUID(QString()), nullptr);
  EXPECT_EQ(t.TournamentMessages().FindGUID(QStringLiteral("CCCC")), nullptr);
}

TEST(TournamentMessages, HTMLBodyKeepsTheTableLines) {
  struct Case {
    const char* name;
    const char* html;
    const char* body;
  };
  const Case cases[] = {
      {"no table", "<p>Hello</p>\n<p>Bye</p>", ""},
      {"one line, any case", "<p>x</p>\n<TABLE><tr><td>1</td></tr></Table>\n<p>y</p>",
       "<TABLE><tr><td>1</td></tr></Table>\r\n"},
      {"lines between", "head\n<table>\n<tr>\r\n</table>\ntail\n</table> late",
       "<table>\r\n<tr>\r\n</table>\r\ntail\r\n</table> late\r\n"},
      {"closing only", "</table>\n<p>x</p>", ""},
      {"closing above opening", "</table>\n<table>", ""},
  };
  TTournament t;
  TTournamentMessage* message = t.TournamentMessages().Add();
  for (const Case& c : cases) {
    message->HTML = QString::fromUtf8(c.html);
    EXPECT_EQ(message->HTMLBody(), QString::fromUtf8(c.body)) << c.name;
  }
}

TEST(TournamentMessages, SortCreatedDescAndComparers) {
  TTournament t;
  TTournamentMessageList list;
  for (int i = 1; i <= 3; ++i) {
    TTournamentMessage* message = t.TournamentMessages().Add();
    message->Created = i;
    message->Subject = QString(QChar(u'a' + 3 - i));
    list.Add(message);
  }
  TTournamentMessage* a = list[0];
  TTournamentMessage* c = list[2];
  list.SortCreated_Desc();
  EXPECT_EQ(list.Data(), (std::vector<TTournamentMessage*>{c, list[1], a}));
  EXPECT_LT(TTournamentMessageList::CompareCreated(a, c), 0);
  EXPECT_GT(TTournamentMessageList::CompareSubject(a, c), 0);
  a->Status = 100;
  c->Status = 3;
  EXPECT_EQ(TTournamentMessageList::CompareStatus(a, c), 97);

  TPlayer* player = t.Players().Add();
  player->LastName = QStringLiteral("Zed");
  c->SetPlayer(player);
  EXPECT_LT(TTournamentMessageList::ComparePlayer(a, c), 0) << "no player sorts as an empty name";
}

TEST(TournamentMessages, DeleteTakesItsMatchLinksAlong) {
  TTournament t;
  TRecordingSink sink(t);
  TPlayer* player = t.Players().Add();
  TMatch* match = t.Matches().Add();
  TTournamentMessage* message = t.TournamentMessages().Add();
  message->SetPlayer(player);
  message->SetID(5);
  TMessageMatch* link = t.MessageMatches().Add();
  link->SetTournamentMessage(message);
  link->SetMatch(match);
  link->SetID(9);
  EXPECT_EQ(player->TournamentMessages().Data(), std::vector<TTournamentMessage*>{message});
  EXPECT_EQ(message->MessageMatches().Data(), std::vector<TMessageMatch*>{link});

  t.Transaction().BeginTransaction();  // both deletes go to the hooks anyway
  message->Delete();
  EXPECT_EQ(sink.TakeLines(), (QStringList{QStringLiteral("delete MessageMatch 9"),
                                           QStringLiteral("delete TournamentMessage 5")}));
  EXPECT_TRUE(player->TournamentMessages().IsEmpty());
  EXPECT_TRUE(match->MessageMatches().IsEmpty());
  EXPECT_TRUE(t.MessageMatches().IsEmpty());
  t.Transaction().Reset();
}

TEST(Notes, NewNoteIsUnsavedAndListSortsOpenFirst) {
  TTournament t;
  TNote* note = t.Notes().Add();
  EXPECT_EQ(note->ID(), -1);
  EXPECT_EQ(t.Notes().ItemByID(0), nullptr);

  TPlayer* adams = t.Players().Add();
  adams->LastName = QStringLiteral("Adams");
  TPlayer* baker = t.Players().Add();
  baker->LastName = QStringLiteral("Baker");
  struct Row {
    bool checked;
    TPlayer* player;
    TDateTime stamp;
  };
  const Row rows[] = {{true, nullptr, 1},  {false, baker, 5}, {true, adams, 0},
                      {false, nullptr, 9}, {false, baker, 2}, {false, adams, 7}};
  TNoteList list;
  std::vector<TNote*> made;
  for (const Row& row : rows) {
    TNote* item = t.Notes().Add();
    item->Checked = row.checked;
    item->Player = row.player;
    item->TimeStamp = row.stamp;
    list.Add(item);
    made.push_back(item);
  }
  list.Sort();
  EXPECT_EQ(list.Data(), (std::vector<TNote*>{made[3], made[5], made[4], made[1], made[0], made[2]}));
  EXPECT_LT(TNoteList::CompareChecked(made[1], made[0]), 0);
  EXPECT_LT(TNoteList::CompareDateDue(made[1], made[0]), 0) << "the done flag comes first";
}

TEST(Notes, DeletingAPlayerClearsItsNotesAndItsMessagesAndWarnings) {
  TTournament t;
  TRecordingSink sink(t);
  TPlayer* player = t.Players().Add();
  player->SetID(3);
  TNote* note = t.Notes().Add();
  note->Player = player;
  TTournamentMessage* message = t.TournamentMessages().Add();
  message->SetPlayer(player);
  TMatch* match = t.Matches().Add();
  TMatchWarning* warning = t.MatchWarnings().Add();
  warning->SetPlayer(player);
  warning->SetMatch(match);
  player->Delete();
  EXPECT_EQ(note->Player, nullptr);
  EXPECT_TRUE(t.TournamentMessages().IsEmpty());
  EXPECT_TRUE(t.MatchWarnings().IsEmpty());
  EXPECT_TRUE(match->MatchWarnings().IsEmpty());
  const QStringList lines = sink.TakeLines();
  EXPECT_LT(lines.indexOf(QStringLiteral("delete TournamentMessage 0")),
            lines.indexOf(QStringLiteral("delete MatchWarning 0")));
  EXPECT_TRUE(lines.contains(QStringLiteral("delete Player 3")));
}

}  // namespace
