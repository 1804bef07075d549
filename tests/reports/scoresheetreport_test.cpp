// The score-sheet report: what it fills in from the matches, its pages, and the marks it
// leaves once a printer job went out.
#include "foundation/secretstore.h"
#include "model/formats/scoringformat.h"
#include "reports/qrscoresheet.h"
#include "reports/qrtelformulier.h"
#include "storage/dm.h"
#include "tests/reports/matchsheetfixture.h"
#include "tests/reports/pageprobe.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/pdfreportrunner.h"

#include <QTemporaryDir>

namespace {
class ScoreSheetReport : public TMatchSheetFixture {
 protected:
  ScoreSheetReport() {
    for (int32_t planning : {3001, 3002, 3003})
      Plan(S(planning), 0, 10 + planning % 10, 0, Court1);
  }
  // The control's fields after the report ran over one match.
  TQRTelFormulier& RunOne(TqrScoreSheet& report, TMatch* match) {
    List.Clear();
    List.Add(match);
    report.SetMatchList(&List);
    Pages = report.Prepare();
    return *report.QRTelFormulier1;
  }
  TMatchList List;
  TDisplayList Pages;
  QTemporaryDir Dir;
};

TEST_F(ScoreSheetReport, ThreeTennisMatchesGiveSixSheetsInOrder) {
  TqrScoreSheet report(T);
  for (int32_t planning : {3001, 3002, 3003})
    List.Add(S(planning));
  report.SetMatchList(&List);
  const TDisplayList pages = report.Prepare();
  ASSERT_EQ(pages.PageCount(), 6);
  for (int match = 0; match < 3; ++match) {
    const QStringList cover = pages.Pages[2 * match].Texts();
    const QStringList sets = pages.Pages[2 * match + 1].Texts();
    EXPECT_TRUE(cover.contains(QStringLiteral("SCORECARD"))) << match;
    EXPECT_TRUE(cover.contains(QStringLiteral(" SET No. 3")));
    EXPECT_TRUE(sets.contains(QStringLiteral(" SET No. 1")));
    EXPECT_TRUE(sets.contains(QStringLiteral(" SET No. 2")));
    EXPECT_FALSE(sets.contains(QStringLiteral("SCORECARD")));
    EXPECT_TRUE(cover.contains(List[match]->Player1()->FormatName()));
    EXPECT_TRUE(pages.Pages[2 * match].Landscape);
  }
  EXPECT_EQ(report.QRTelFormulier1->TennisPage, 0) << "a complete run leaves the first sheet next";
}

TEST_F(ScoreSheetReport, PreviewMarksNothingAPrintMarksAFailedPrintMarksNothing) {
  int saves = 0;
  T.OnSaveMatch = [&](TMatch*) { ++saves; };
  S(3002)->ScoreSheetPrinted = true;
  for (int32_t planning : {3001, 3002, 3003})
    List.Add(S(planning));
  TPdfReportRunner runner(Dir.path());
  {
    TqrScoreSheet report(T);
    report.SetMatchList(&List);
    runner.Run(report, TReportRun::Preview);
    EXPECT_FALSE(S(3001)->ScoreSheetPrinted);
    runner.Printed = false;
    runner.Run(report, TReportRun::Print);
    EXPECT_FALSE(S(3001)->ScoreSheetPrinted) << "a failed print marks nothing";
    EXPECT_FALSE(report.IsPrinted);
    EXPECT_EQ(saves, 0);
  }
  {
    runner.Printed = true;
    TqrScoreSheet report(T);
    report.SetMatchList(&List);
    runner.Run(report, TReportRun::Print);
    EXPECT_TRUE(report.IsPrinted);
    EXPECT_TRUE(S(3001)->ScoreSheetPrinted);
    EXPECT_TRUE(S(3003)->ScoreSheetPrinted);
    EXPECT_EQ(saves, 2) << "the one marked before is not saved again";
  }
  {
    // Printing from the preview marks as well.
    S(3001)->ScoreSheetPrinted = false;
    runner.PrintFromPreview = true;
    TqrScoreSheet report(T);
    report.SetMatchList(&List);
    runner.Run(report, TReportRun::Preview);
    EXPECT_TRUE(S(3001)->ScoreSheetPrinted);
  }
}

TEST_F(ScoreSheetReport, ABlankSheetPrintsTheEmptyFormAndMarksNothing) {
  const struct {
    int32_t Sport;
    int Pages;
    bool Landscape;
  } cases[] = {{scoreSheetTennis, 2, true},
               {scoreSheetSquash, 1, false},
               {scoreSheetBadminton, 1, true},
               {scoreSheetTableTennis, 1, false},
               {scoreSheetVolleyball, 1, false}};
  T.NumSets = 3;
  for (const auto& c : cases) {
    T.SetSport(c.Sport);
    TqrScoreSheet report(T);
    List.Clear();
    List.Add(nullptr);
    report.SetMatchList(&List);
    const TDisplayList pages = report.Prepare();
    ASSERT_EQ(pages.PageCount(), c.Pages) << c.Sport;
    EXPECT_EQ(pages.Pages[0].Landscape, c.Landscape) << c.Sport;
    EXPECT_EQ(report.QRTelFormulier1->BestOfSets, 3);
    EXPECT_TRUE(report.QRTelFormulier1->T1P1.isEmpty());
    EXPECT_TRUE(pages.Pages[0].Texts().contains(QStringLiteral("Spring Open"))) << c.Sport;
    // A printed blank sheet has nothing to mark.
    report.PrintJobDone();
    EXPECT_TRUE(report.IsPrinted);
  }
}

TEST_F(ScoreSheetReport, SidesPlayersAndTheirExtraInformation) {
  T.SetSport(scoreSheetBadminton);
  TqrScoreSheet report(T);
  TMatch* semi = D(2001);
  semi->Draw()->Event()->EventType = 2;
  semi->Player1()->State = QStringLiteral("UT");
  semi->Player2()->State = QStringLiteral("NH");
  semi->Player3()->BackNr = 17;
  T.ScoreSheetInfo = 3;
  TQRTelFormulier& f = RunOne(report, semi);
  EXPECT_TRUE(f.IsDoubles);
  EXPECT_EQ(f.T1P1, semi->Player1()->FormatName());
  EXPECT_EQ(f.T1P2, semi->Player2()->FormatName());
  EXPECT_EQ(f.T2P1, semi->Player3()->FormatName());
  EXPECT_EQ(f.Club1, QStringLiteral("UT"));
  EXPECT_EQ(f.Club2, QStringLiteral("NH"));
  EXPECT_EQ(f.BackNr3, QStringLiteral("17"));
  EXPECT_TRUE(f.BackNr1.isEmpty()) << "no back number: empty";
  // Home and away reversed: the second slot on the first side.
  semi->ReverseHomeAway = true;
  RunOne(report, semi);
  EXPECT_EQ(f.T1P1, semi->Player3()->FormatName());
  EXPECT_EQ(f.T2P1, semi->Player1()->FormatName());
  EXPECT_EQ(f.BackNr1, QStringLiteral("17"));
  EXPECT_EQ(f.Club3, QStringLiteral("UT"));
  semi->ReverseHomeAway = false;
  // A side not known yet: its text in the first club field of that side.
  RunOne(report, S(2001));
  EXPECT_TRUE(f.T1P1.isEmpty());
  EXPECT_EQ(f.Club1, S(2001)->Team1(false, false, true));
  EXPECT_FALSE(f.Club1.isEmpty());
  EXPECT_EQ(f.Club3, S(2001)->Team2(false, false, true));
}

TEST_F(ScoreSheetReport, MatchTextsBySport) {
  TScoringFormat* format = T.ScoringFormats().Add();
  format->NumSets = 5;
  S(3001)->matchNr = 12;
  S(3001)->SetOfficial1(T.Officials().Add());
  S(3001)->Official1()->FirstName = QStringLiteral("Uma");
  S(3001)->Official1()->Name = QStringLiteral("Umpire");
  MS->Name = QStringLiteral("Men's Singles");
  const struct {
    int32_t Sport;
    QString NoString;
    bool FullEventName;
  } cases[] = {{scoreSheetTennis, QStringLiteral("Quarter-final"), false},
               {scoreSheetSquash, QStringLiteral("Quarter-final - #12"), true},
               {scoreSheetBadminton, QStringLiteral("Quarter-final - #12"), false}};
  for (const auto& c : cases) {
    T.SetSport(c.Sport);
    TqrScoreSheet report(T);
    S(3001)->SetScoringFormat(nullptr);
    TQRTelFormulier& f = RunOne(report, S(3001));
    EXPECT_EQ(f.NoString, c.NoString) << c.Sport;
    EXPECT_EQ(f.EventName, c.FullEventName ? MS->FullName() : Singles->DrawName()) << c.Sport;
    EXPECT_EQ(f.MatchNr, 12);
    EXPECT_EQ(f.CourtName, QStringLiteral("Centre"));
    EXPECT_EQ(f.Official1, QStringLiteral("Uma Umpire"));
    EXPECT_EQ(f.TournamentName, QStringLiteral("Spring Open"));
    EXPECT_EQ(f.Referee, QStringLiteral("Rita Referee"));
    EXPECT_FALSE(f.PlayTimeString.isEmpty());
    const TScoringFormat* stageFormat = S(3001)->GetMatchScoringFormat();
    EXPECT_EQ(f.BestOfSets, stageFormat ? stageFormat->NumSets : T.NumSets) << "without a format of its own";
    S(3001)->SetScoringFormat(format);
    RunOne(report, S(3001));
    EXPECT_EQ(f.BestOfSets, 5) << "the match's format";
  }
}

TEST_F(ScoreSheetReport, RubbersPrintTheirMatchTypeAndOrder) {
  T.SetSport(scoreSheetTableTennis);
  TMatch* tie = S(3001);
  TSubMatch* rubber = B.Rubber(tie, matchTypeMS, 1);
  rubber->MatchOrder = 2;
  rubber->SetTeam1Player1(tie->Player1());
  rubber->SetTeam2Player1(tie->Player3());
  TSubMatch* doubles = B.Rubber(tie, matchTypeMD, 0);
  TSubMatchList rubbers;
  rubbers.Add(rubber);
  rubbers.Add(doubles);
  TqrScoreSheet report(T);
  report.SetSubMatchList(&rubbers);
  EXPECT_EQ(report.Prepare().PageCount(), 2);
  TQRTelFormulier& f = *report.QRTelFormulier1;
  EXPECT_EQ(f.NoString, QStringLiteral("MD")) << "the last rubber: no number, no order";
  rubbers.Clear();
  rubbers.Add(rubber);
  report.Prepare();
  EXPECT_EQ(f.NoString, QStringLiteral("MS1 (2)"));
  EXPECT_EQ(f.SubMatchNrString, QStringLiteral("MS1"));
  EXPECT_EQ(f.T1P1, tie->Player1()->FormatName());
  EXPECT_EQ(f.Club1, tie->Team1(false, false, true)) << "the home team's text";
  EXPECT_EQ(f.T2P1, tie->Player3()->FormatName());
  TPdfReportRunner runner(Dir.path());
  runner.Run(report, TReportRun::Print);
  EXPECT_TRUE(rubber->ScoreSheetPrinted);
  EXPECT_FALSE(doubles->ScoreSheetPrinted);
}

TEST_F(ScoreSheetReport, ARubberPrintsItsOwnCourtElseItsTies) {
  T.SetSport(scoreSheetTableTennis);
  TMatch* tie = S(3001);
  TSubMatch* rubber = B.Rubber(tie, matchTypeMS, 1);
  TSubMatchList rubbers;
  rubbers.Add(rubber);
  struct Case {
    const char* name;
    TCourt* tieCourt;
    TCourt* rubberCourt;
    const char* expected;
  } cases[] = {
      {"no court of its own: the tie's", Court1, nullptr, "Centre"},
      {"a court of its own", Court1, Court2, "Two"},
      {"neither has one", nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tie->SetCourt(c.tieCourt);
    rubber->SetCourt(c.rubberCourt);
    TqrScoreSheet report(T);
    report.SetSubMatchList(&rubbers);
    report.Prepare();
    EXPECT_EQ(report.QRTelFormulier1->CourtName, QString::fromLatin1(c.expected));
  }
}

// Printing marks the sheets in the tournament file, where they stay after it is opened again.
TEST_F(ScoreSheetReport, APrintMarksTheMatchesInTheFile) {
  const QString file = Dir.filePath(QStringLiteral("sheets.jx"));
  TDM::CreateFile(file);
  WriteTournamentRows(file, T);
  TMemorySecretStore secrets;
  const auto planningOf = [](TTournament& t, int32_t planning, const QString& event) -> TMatch* {
    for (TMatch* m : t.Matches())
      if (m->Planning() == planning && m->Draw() && m->Draw()->Event() && m->Draw()->Event()->Name == event)
        return m;
    return nullptr;
  };
  {
    TTournament t;
    TDM dm(&secrets);
    dm.Open(file);
    dm.ConnectDB(t);
    ASSERT_EQ(dm.LoadTournament(t), 0);
    TMatchList list;
    list.Add(planningOf(t, 3001, QStringLiteral("MS")));
    list.Add(planningOf(t, 3002, QStringLiteral("MS")));
    ASSERT_NE(list[0], nullptr);
    TqrScoreSheet report(t);
    report.SetMatchList(&list);
    TPdfReportRunner runner(Dir.path());
    runner.Run(report, TReportRun::Print);
  }
  TTournament t;
  TDM dm(&secrets);
  dm.Open(file);
  dm.ConnectDB(t);
  ASSERT_EQ(dm.LoadTournament(t), 0);
  EXPECT_TRUE(planningOf(t, 3001, QStringLiteral("MS"))->ScoreSheetPrinted);
  EXPECT_TRUE(planningOf(t, 3002, QStringLiteral("MS"))->ScoreSheetPrinted);
  EXPECT_FALSE(planningOf(t, 3003, QStringLiteral("MS"))->ScoreSheetPrinted);
}
}  // namespace
