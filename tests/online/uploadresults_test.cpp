// The report that decides whether results may be submitted, and the submission.
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "online/uploadresultsform.h"
#include "tests/online/publishfakes.h"
#include "tests/online/syncfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

class UploadResults : public ::testing::Test {
 protected:
  UploadResults() {
    FContext->Clock = &FClock;
    T.SetOrganization(0);
  }
  // A final of two entries, each entry's first player with the member id given.
  TDraw* Final(const char* event, const char* member1, const char* member2, bool decided) {
    TEvent* e = B.Event(event);
    TDraw* draw = B.KnockOut(e, 2);
    draw->Name = QString::fromLatin1(event);
    int k = 0;
    for (TMatch* match : draw->Matches())
      if (TEntry* entry = match->Entry()) {
        TPlayer* player = B.Person(k == 0 ? "One" : "Two");
        player->SetMemberID(QString::fromLatin1(k == 0 ? member1 : member2));
        entry->SetPlayer1(player);
        ++k;
      }
    for (TMatch* match : draw->Matches())
      if (!match->Entry() && decided)
        match->SetWinner(1);
    return draw;
  }
  QStringList Lines(const TResultsReport& report) {
    QStringList lines;
    for (const TReportLine& line : report.Lines)
      lines << (line.Error ? QStringLiteral("! ") : QStringLiteral("  ")) + line.Text;
    return lines;
  }

  TFakeClock FClock{46204.5};
  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
};

}  // namespace

TEST_F(UploadResults, ReportOfWhatBlocks) {
  Final("MS", "111", "", true);
  Final("WS", "222", "333", false);
  B.Generated(B.Event("XD"), 1, 4)->Name = QStringLiteral("Empty");
  const TResultsReport report = ResultsSubmissionReport(T);
  EXPECT_EQ(Lines(report), (QStringList{
                               QStringLiteral("  3 Events"),
                               QStringLiteral("  Event MS"),
                               QStringLiteral("! ERROR: Player Two has no memberID."),
                               QStringLiteral("  Event WS"),
                               QStringLiteral("! ERROR: Draw WS has matches without winners."),
                               QStringLiteral("  Event XD"),
                               QStringLiteral("  *** Draw Empty is empty."),
                               QStringLiteral("! This tournament has 1 player(s) without a memberID."),
                               QStringLiteral("! Before you can submit results you need to complete all memberID's."),
                               QStringLiteral("! This tournament has 1 draws with missing results."),
                               QStringLiteral("! HINT: if a match was not played due to rain, you can set the match "
                                              "status to [not played]."),
                           }))
      << Lines(report).join(u'\n').toStdString();
  EXPECT_FALSE(report.UploadEnabled);
}

TEST_F(UploadResults, OnlyEmptyDrawsCannotBeSubmitted) {
  B.Generated(B.Event("XD"), 1, 4)->Name = QStringLiteral("Empty");
  const TResultsReport report = ResultsSubmissionReport(T);
  EXPECT_EQ(report.Lines.back().Text, QStringLiteral("This tournament has 0 completed draws."));
  EXPECT_FALSE(report.UploadEnabled);
}

TEST_F(UploadResults, TheFederationNeedsItsDefinitions) {
  T.SetOrganization(104);
  Final("MS", "12345678", "87654321", true);
  const TResultsReport report = ResultsSubmissionReport(T);
  EXPECT_EQ(Lines(report), (QStringList{QStringLiteral("! Er zijn geen toernooi definities in dit bestand gevonden."),
                                        QStringLiteral("! Zonder toernooi definitie kun je geen uitslagen versturen.")}));
  EXPECT_FALSE(report.UploadEnabled);
}

TEST_F(UploadResults, UploadSendsStatus101AndTheBackup) {
  Final("MS", "111", "222", true);
  TMapPublishSettings settings;
  TScriptedUserInterface ui;
  TScriptedTransport transport;
  int backups = 0;
  TUploadResultsForm form({{&T, &settings, &ui, &transport}, [&backups] {
                             ++backups;
                             return true;
                           }});
  form.FormShow();
  ASSERT_TRUE(form.Report.UploadEnabled) << Lines(form.Report).join(u'\n').toStdString();
  EXPECT_TRUE(form.UploadResults());
  ASSERT_EQ(transport.Requests().size(), 1u);
  EXPECT_TRUE(transport.Requests()[0].contains(QStringLiteral(">PUBLISHTOURNAMENT<")));
  EXPECT_TRUE(transport.Requests()[0].contains(QStringLiteral("<ITEM ID=\"TournamentStatus\" TYPE=\"Integer\">101</ITEM>")));
  EXPECT_EQ(backups, 1);
  EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Information: Your tournament results have been uploaded.")});
  // A refusal shows the platform's error and makes no backup.
  transport.SetScript([](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(500, QStringLiteral("closed")))};
  });
  ui.Messages.clear();
  EXPECT_FALSE(form.UploadResults());
  EXPECT_EQ(backups, 1);
  EXPECT_EQ(ui.Messages.size(), 1);
}
