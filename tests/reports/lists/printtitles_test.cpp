#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/eventinfo.h"
#include "model/information/playercheck.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/messages/note.h"
#include "reports/engine/reporttournament.h"
#include "reports/lists/qrdraws.h"
#include "reports/lists/qrnotes.h"
#include "reports/lists/qroverview.h"
#include "reports/lists/qrplayercheck.h"
#include "reports/lists/qrseedinglist.h"
#include "reports/lists/qrwalkovers.h"
#include "reports/lists/qrwithdrawn.h"
#include "reports/lists/qrpaymentdetails.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Each list of these prints reaches its PDF with its title and the pages it needs: one for a
// short list, more when the lines run over.
TEST(PrintTitles, EachListPrintsItsTitleIntoThePdf) {
  TScopedProgramContext context;
  context->Edition = edJX;
  TStaticReportTournament header;
  header.Info.TournamentName = QStringLiteral("Summer Open");
  SetReportTournament(&header);
  TTournament t;
  TTournamentBuilder b(t);
  TEvent* event = b.Event("MS");
  TDraw* draw = b.KnockOut(event, 4);
  TStage* stage = b.Stage(event);
  stage->Name = QStringLiteral("Main");
  draw->SetStage(stage);
  std::vector<TPlayer*> players;
  for (int i = 0; i < 80; ++i) {
    players.push_back(b.Person(""));
    players.back()->LastName = QStringLiteral("Player%1").arg(i);
  }
  for (int32_t line = 3001; line <= 3004; ++line)
    draw->MatchByPlanning(line)->Entry()->SetPlayer1(players[size_t(line - 3001)]);
  b.AssignIDs();

  TPlayerCheckList findings;
  for (TPlayer* p : players) {
    TPlayerCheck* finding = findings.Add();
    finding->Player = p;
    finding->Comment = QStringLiteral("does not have a club");
  }
  TEventInfoList infos;
  infos.Add()->EventName = QStringLiteral("MS");
  const std::vector<TDraw*> draws{draw};
  TMatch* walkover = draw->MatchByPlanning(2001);
  walkover->SetWinner(1);
  walkover->SetScoreStatus(1);
  const std::vector<TMatch*> walkovers{walkover};
  const std::vector<TStageEntry*> stageEntries;
  TPlayerList someone;
  someone.Add(players[0]);
  TNote* note = t.Notes().Add();
  note->Note = QStringLiteral("Order balls");
  const std::vector<TNote*> notes{note};

  const struct {
    const char* Title;
    std::function<std::unique_ptr<TReport>()> Make;
    int Pages;
  } cases[] = {
      {"Check Players",
       [&] {
         auto r = std::make_unique<TqrPlayerCheck>();
         r->Init(&findings);
         return r;
       },
       2},
      {"Tournament Overview",
       [&] {
         auto r = std::make_unique<TqrOverview>();
         r->Init(&infos);
         return r;
       },
       1},
      {"Draws",
       [&] {
         auto r = std::make_unique<TqrDraws>();
         r->Init(&draws);
         return r;
       },
       1},
      {"Walkovers",
       [&] {
         auto r = std::make_unique<TqrWalkovers>();
         r->Init(&walkovers);
         return r;
       },
       1},
      {"Withdrawn",
       [&] {
         auto r = std::make_unique<TqrWithdrawn>();
         r->Init(&stageEntries);
         return r;
       },
       1},
      {"Seeding List", [&] { return std::make_unique<TqrSeedingList>(t); }, 1},
      {"Payment Details",
       [&] {
         auto r = std::make_unique<TqrPaymentDetails>();
         r->Init(&someone);
         return r;
       },
       1},
      {"Notes",
       [&] {
         auto r = std::make_unique<TqrNotes>();
         r->Init(&notes);
         return r;
       },
       1},
  };
  QTemporaryDir dir;
  TPdfReportRunner runner(dir.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title);
    std::unique_ptr<TReport> report = c.Make();
    runner.Run(*report);
    const TPdfReportRunner::TRun& run = runner.Runs.back();
    EXPECT_EQ(run.Pages, c.Pages);
    const QString text = RunTool(QStringLiteral("pdftotext"), {run.FileName, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.Title))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Summer Open")));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {run.FileName});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(c.Pages))));
  }
  SetReportTournament(nullptr);
}
