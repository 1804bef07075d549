#include "storage/messagetables.h"

#include "model/kernel/korveltransaction.h"
#include "model/matches/match.h"
#include "model/messages/matchwarning.h"
#include "model/messages/messagematch.h"
#include "model/messages/note.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "storage/playertable.h"
#include "storagefixture.h"

namespace {
class MessageTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    LoadPlayers(*FDM, t);
    LoadNotes(*FDM, t);
    LoadMessages(*FDM, t);
    LoadMessageMatches(*FDM, t);
    LoadMatchWarnings(*FDM, t);
  }
};

TEST_F(MessageTablesTest, EveryRecordComesBackAndSavingItAgainWritesNothing) {
  TPlayer* player = FTournament.Players().Add();
  player->LastName = QStringLiteral("Berg");
  player->Save();
  TMatch* match = FTournament.Matches().Add();
  match->SetID(12);  // stands for a stored match
  TTournamentMessage* message = FTournament.TournamentMessages().Add();
  message->SetPlayer(player);
  message->MessageType = mtSMS;
  message->EmailType = emailMatch;
  message->Created = 45500.25;
  message->Sent = 45500.5;
  message->Status = msgSentSMS;
  message->PlainText = QString(600, QLatin1Char('p'));
  message->HTML = QStringLiteral("<p>") + QString(600, QLatin1Char('h'));
  message->Subject = QString(300, QLatin1Char('s'));
  message->Email = QStringLiteral("a@b.c");
  message->Save();
  TMessageMatch* link = FTournament.MessageMatches().Add();
  link->SetTournamentMessage(message);
  link->SetMatch(match);
  link->PlayTime = 45500.6;
  link->Save();
  TMatchWarning* warning = FTournament.MatchWarnings().Add();
  warning->SetMatch(match);
  warning->SetPlayer(player);
  warning->DrawName = QStringLiteral("MS");
  warning->PlayTime = 45500.6;
  warning->Status = mwConfirmed;
  warning->TimeStamp = 45499.9;
  warning->Save();
  TNote* note = FTournament.Notes().Add();
  note->Checked = true;
  note->TimeStamp = 45400;
  note->DueDate = 45410;
  note->Note = QString(700, QLatin1Char('n'));
  note->Save();
  EXPECT_EQ(Get("SELECT coalesce(player, 'null') FROM notes"), "null");
  EXPECT_EQ(Get("SELECT length(subject) || '/' || length(body) FROM message"), "255/600")
      << "the subject is cut, the memos are not";

  const std::vector<const char*> tables = {"message", "messagematch", "matchwarning", "notes"};
  QStringList before;
  for (const char* table : tables)
    before << Dump(table);
  auto loaded = Reloaded();
  TMatch* lmatch = loaded->Matches().Add();
  lmatch->SetID(12);
  Load(*loaded);
  TTournamentMessage* lmessage = loaded->TournamentMessages()[0];
  EXPECT_EQ(lmessage->GUID, message->GUID) << "the stored GUID, not a new one";
  EXPECT_EQ(lmessage->MessageType, mtSMS);
  EXPECT_EQ(lmessage->Player(), loaded->Players().ItemByID(player->ID()));
  ASSERT_EQ(lmessage->MessageMatches().Count(), 1);
  EXPECT_EQ(lmessage->MessageMatches()[0]->Match(), lmatch);
  ASSERT_EQ(lmatch->MatchWarnings().Count(), 1);
  EXPECT_EQ(lmatch->MatchWarnings()[0]->Status, mwConfirmed);
  EXPECT_NE(lmatch->MatchWarnings()[0]->GUID, warning->GUID) << "a warning's GUID is not stored";
  EXPECT_EQ(loaded->Notes()[0]->Player, nullptr);

  for (TTournamentMessage* item : loaded->TournamentMessages())
    item->Save();
  for (TMessageMatch* item : loaded->MessageMatches())
    item->Save();
  for (TMatchWarning* item : loaded->MatchWarnings())
    item->Save();
  for (TNote* item : loaded->Notes())
    item->Save();
  QStringList after;
  for (const char* table : tables)
    after << Dump(table);
  // The subject is longer than its column: its writer writes it again, with the same cut text.
  EXPECT_EQ(after, before);
}

TEST_F(MessageTablesTest, AnSmsStaysAnSmsThroughEitherWriter) {
  for (bool bulk : {false, true}) {
    SCOPED_TRACE(bulk ? "bulk save" : "single save");
    Exec("DELETE FROM message");
    TTournamentMessage* sms = FTournament.TournamentMessages().Add();
    sms->MessageType = mtSMS;
    sms->Subject = QStringLiteral("Your match");
    if (bulk)
      FTournament.Transaction().BeginTransaction();
    sms->Save();
    if (bulk)
      FTournament.Transaction().Commit();
    ASSERT_GT(sms->ID(), 0);
    auto loaded = Reloaded();
    Load(*loaded);
    ASSERT_EQ(loaded->TournamentMessages().Count(), 1);
    EXPECT_EQ(loaded->TournamentMessages()[0]->MessageType, mtSMS);
    EXPECT_EQ(loaded->TournamentMessages()[0]->Subject, QStringLiteral("Your match"));
  }
}

TEST_F(MessageTablesTest, LinksOfGoneRowsLoadWithoutThem) {
  Exec("INSERT INTO message (id, player, email) VALUES (1, 99, 'x@y.z')");
  Exec("INSERT INTO messagematch (id, message, match, playtime) VALUES (1, 77, 88, 45000.5)");
  Exec("INSERT INTO matchwarning (id, match, player, status) VALUES (1, 88, 99, 100)");
  auto loaded = Reloaded();
  Load(*loaded);
  EXPECT_EQ(loaded->TournamentMessages()[0]->Player(), nullptr);
  EXPECT_EQ(loaded->TournamentMessages()[0]->Email, QStringLiteral("x@y.z"));
  EXPECT_EQ(loaded->MessageMatches()[0]->TournamentMessage(), nullptr);
  EXPECT_EQ(loaded->MessageMatches()[0]->Match(), nullptr);
  EXPECT_EQ(loaded->MatchWarnings()[0]->Match(), nullptr);
  EXPECT_EQ(loaded->MatchWarnings()[0]->Status, 100);
}

TEST_F(MessageTablesTest, QueuedWarningsAreWrittenAndDeletedInTheCommit) {
  TKorvelTransaction& queue = FTournament.Transaction();
  queue.BeginTransaction();
  TMatchWarning* kept = FTournament.MatchWarnings().Add();
  kept->DrawName = QStringLiteral("WS");
  kept->Save();
  TMatchWarning* gone = FTournament.MatchWarnings().Add();
  gone->Save();
  queue.Commit();
  EXPECT_EQ(Count("matchwarning"), 2);
  queue.BeginTransaction();
  gone->Delete();
  kept->Status = mwSentEmail;
  kept->Save();
  queue.Commit();
  EXPECT_EQ(Get("SELECT group_concat(drawname || '/' || status) FROM matchwarning"), "WS/10");
}
}  // namespace
