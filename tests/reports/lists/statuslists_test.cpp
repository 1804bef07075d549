#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/reporttournament.h"
#include "reports/gui/frmprintstatus.h"
#include "reports/lists/printstatusform.h"
#include "reports/lists/qrdraws.h"
#include "reports/lists/qrseedinglist.h"
#include "reports/lists/qrwalkovers.h"
#include "reports/lists/qrwithdrawn.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {
std::vector<int32_t> StatusCodes(const std::vector<TPrintStatusForm::TStatusItem>& items) {
  std::vector<int32_t> codes;
  for (const auto& item : items)
    codes.push_back(item.Code);
  return codes;
}

// The texts drawn at one left edge of the band, top to bottom.
QStringList TextsAt(const TDisplayList& list, int left) {
  QStringList texts;
  for (const TDisplayPage& page : list.Pages)
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Text && item.Box.left() == left)
        texts << item.TextValue.trimmed();
  return texts;
}

// A singles and a doubles knock-out of four in the stage "Main" of their events, every line
// with its players.
class StatusLists : public ::testing::Test {
 protected:
  StatusLists() {
    Context->Edition = edJX;
    SetReportTournament(&Header);
    SinglesEvent = B.Event("MS");
    DoublesEvent = B.Event("MD");
    DoublesEvent->EventType = 2;
    Singles = B.KnockOut(SinglesEvent, 4);
    Doubles = B.KnockOut(DoublesEvent, 4);
    for (TDraw* draw : {Singles, Doubles}) {
      TStage* stage = B.Stage(draw->Event());
      stage->Name = QStringLiteral("Main");
      draw->SetStage(stage);
      draw->Name = draw->Event()->Name + QStringLiteral(" Main");
      for (int32_t line = 3001; line <= 3004; ++line) {
        TEntry* entry = draw->MatchByPlanning(line)->Entry();
        entry->SetPlayer1(Person(draw->Event()->Name + QString::number(line)));
        if (draw == Doubles)
          entry->SetPlayer2(Person(QStringLiteral("Partner") + QString::number(line)));
        TStageEntry* placed = T.StageEntries().Add();
        placed->SetStage(stage);
        placed->SetEntry(entry);
      }
    }
    B.AssignIDs();
  }
  ~StatusLists() override { SetReportTournament(nullptr); }

  TPlayer* Person(const QString& name) {
    TPlayer* p = B.Person("");
    p->LastName = name;
    p->FirstName = QStringLiteral("A");
    return p;
  }
  // The first-round match of the draw decided by the side and status, on the finished list.
  TMatch* Decide(TDraw* draw, int32_t position, int32_t winner, int32_t scoreStatus) {
    TMatch* match = draw->MatchByPlanning(2000 + position);
    match->SetWinner(winner);
    match->SetScoreStatus(scoreStatus);
    match->RoundName = QStringLiteral("SF");
    T.FinishedMatches().Add(match);
    return match;
  }
  TStageEntry* StageEntryAt(TDraw* draw, int32_t line) {
    return draw->MatchByPlanning(line)->Entry()->StageEntries().First();
  }

  TScopedProgramContext Context;
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent *SinglesEvent = nullptr, *DoublesEvent = nullptr;
  TDraw *Singles = nullptr, *Doubles = nullptr;
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
};
}  // namespace

TEST(StatusListChoices, PerOrganizationAndSport) {
  TScopedProgramContext context;
  const struct {
    const char* Name;
    std::vector<int32_t> Codes;
    std::vector<int32_t> Expected;
  } cases[] = {
      {"matches, any organization", StatusCodes(TPrintStatusForm::WalkoverStatuses(0)), {1, 2, 3}},
      {"matches, organization 31's own",
       StatusCodes(TPrintStatusForm::WalkoverStatuses(31)),
       {1, 2, 12, 8, 7, 9, 13}},
      {"entries, tennis", StatusCodes(TPrintStatusForm::WithdrawnStatuses(0)), {4, 1, 2, 3, 109, 5}},
      {"entries, squash", StatusCodes(TPrintStatusForm::WithdrawnStatuses(1)), {1, 2, 3, 109}},
      {"entries, badminton",
       StatusCodes(TPrintStatusForm::WithdrawnStatuses(2)),
       {1, 2, 3, 109, 105, 104, 106, 107, 108, 110}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.Codes, c.Expected) << c.Name;
  EXPECT_EQ(TPrintStatusForm::WalkoverStatuses(31)[0].Text, QStringLiteral("w.o."));
  EXPECT_EQ(TPrintStatusForm::WalkoverStatuses(0)[0].Text, QStringLiteral("Walkovers"));
  EXPECT_EQ(TPrintStatusForm::WithdrawnStatuses(2)[3].Text, QStringLiteral("Withdrawn"));
}

TEST_F(StatusLists, TickedStatusesChooseTheMatchesAndMedicalWalkoversCountAsWalkovers) {
  TMatch* walkover = Decide(Singles, 1, 1, 1);
  TMatch* medical = Decide(Doubles, 2, 2, 15);
  TMatch* unacceptable = Decide(Singles, 2, 1, 6);
  Decide(Doubles, 1, 1, 2);  // retired
  TPrintStatusForm form(TStatusListKind::Walkovers, T, Runner);
  EXPECT_TRUE(form.CollectMatches().empty()) << "nothing ticked when the dialog opens";
  form.lvStatus[0].Checked = true;
  const std::vector<TMatch*> matches = form.CollectMatches();
  EXPECT_EQ(matches, (std::vector<TMatch*>{medical, walkover, unacceptable}))
      << "by event (MD, MS), draw, time";
}

// One line for singles, two closed by a rule for doubles; exported, every record has two.
TEST_F(StatusLists, WalkoverRecordsTakeOneOrTwoLinesTheLosingSideFirst) {
  TMatch* single = Decide(Singles, 1, 1, 1);
  TMatch* pair = Decide(Doubles, 1, 2, 1);
  const std::vector<TMatch*> list{single, pair};
  TqrWalkovers report;
  report.Init(&list);
  const TDisplayList pages = report.Prepare();
  const int team = report.LeftMargin + 442;
  EXPECT_EQ(TextsAt(pages, team), QStringList({"Team", single->Player3()->LFName(), pair->Player1()->LFName(),
                                               pair->Player2()->LFName()}))
      << "the loser of each match, both players of a pair";
  EXPECT_EQ(TextsAt(pages, report.LeftMargin + 868),
            QStringList({"Opponent", single->Player1()->LFName(), pair->Player3()->LFName(),
                         pair->Player4()->LFName()}));
  EXPECT_TRUE(FindText(pages, "MS")) << "the event's name heads its matches";
  EXPECT_TRUE(FindText(pages, "Walkovers"));

  std::vector<TExportItem> items;
  report.Prepare(TReportTarget::Export, &items);
  int teamCells = 0;
  for (const TExportItem& item : items)
    teamCells += item.X == team && item.Font.Bold && item.Text != QStringLiteral("Team");
  EXPECT_EQ(teamCells, 4) << "two lines a record while exporting";
}

TEST_F(StatusLists, EntryStatusListsTheTickedStagesEntriesWithDateAndReasonOnlyForWithdrawals) {
  TStageEntry* withdrawn = StageEntryAt(Singles, 3002);
  withdrawn->Status = 109;
  TEntry* entry = withdrawn->Entry();
  entry->WithdrawDate = EncodeDate(2024, 5, 3) + EncodeTime(14, 30, 0, 0);
  entry->WithdrawReason = QStringLiteral("injury");
  TStageEntry* undated = StageEntryAt(Doubles, 3003);
  undated->Status = 109;
  undated->Entry()->WithdrawReason = QStringLiteral("unknown");
  TStageEntry* wildCard = StageEntryAt(Singles, 3004);
  wildCard->Status = 1;
  wildCard->Entry()->WithdrawDate = EncodeDate(2024, 5, 3);

  TPrintStatusForm form(TStatusListKind::Withdrawn, T, Runner);
  for (auto& item : form.lvStatus)
    item.Checked = item.Code == 109 || item.Code == 1;
  EXPECT_EQ(form.CollectStageEntries(), (std::vector<TStageEntry*>{withdrawn, wildCard, undated}))
      << "events in order, then their stages' entries";

  const struct {
    const char* Name;
    TStageEntry* StageEntry;
    QString Date;
  } cases[] = {
      {"withdrawn at a time", withdrawn,
       FormatDateTime(QStringLiteral("ddddd"), entry->WithdrawDate) + u' ' +
           FormatDateTime(QStringLiteral("tt"), entry->WithdrawDate)},
      {"withdrawn without a date", undated, QStringLiteral(" ")},
      {"a wild card", wildCard, QStringLiteral(" ")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TqrWithdrawn::WithdrawDateText(*c.StageEntry), c.Date) << c.Name;
  EXPECT_EQ(TqrWithdrawn::ListText(*withdrawn), QStringLiteral("Main2")) << "the stage and the draw line";
  TStage* empty = B.Stage(SinglesEvent);
  empty->Name = QStringLiteral("Qual");
  withdrawn->SetStage(empty);
  EXPECT_EQ(TqrWithdrawn::ListText(*withdrawn), QStringLiteral("Qual")) << "no line in a draw of that stage";

  const std::vector<TStageEntry*> list{undated};
  TqrWithdrawn report;
  report.Init(&list);
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(FindText(pages, "Withdrawn"));
  EXPECT_FALSE(FindText(pages, "unknown")) << "no date, no reason";
  EXPECT_TRUE(FindText(pages, undated->Entry()->InitialCaption(true) + u' ' +
                                  undated->Entry()->Player1()->MemberID + u'/' +
                                  undated->Entry()->Player2()->MemberID));
}

// A pair shares its club: the club is printed once; a stage without seeds still prints its
// heading and captions.
TEST_F(StatusLists, SeedingListPrintsEachStageWithItsSeedsByNumber) {
  TClub* club = T.Clubs().Add();
  club->Name = QStringLiteral("Racket Club");
  TCountry* ned = T.Countries().Add();
  ned->Code = QStringLiteral("NED");
  TCountry* bel = T.Countries().Add();
  bel->Code = QStringLiteral("BEL");
  TEntry* pair = Doubles->MatchByPlanning(3001)->Entry();
  pair->Player1()->SetClub(club);
  pair->Player2()->SetClub(club);
  pair->Player1()->Country = ned;
  pair->Player2()->Country = bel;
  StageEntryAt(Doubles, 3001)->Seed1 = 2;
  StageEntryAt(Doubles, 3004)->Seed1 = 1;
  TqrSeedingList report(T);
  const TDisplayList pages = report.Prepare();
  EXPECT_EQ(FindText(pages, "Racket Club").has_value(), true);
  int clubs = 0;
  for (const TDisplayItem& item : pages.Pages[0].Items)
    clubs += item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == QStringLiteral("Racket Club");
  EXPECT_EQ(clubs, 1) << "a shared club once";
  EXPECT_TRUE(FindText(pages, "BEL")) << "a country of its own is printed";
  EXPECT_TRUE(FindText(pages, "MS - Main")) << "a stage without seeds still has its heading";
  EXPECT_TRUE(FindText(pages, "MD - Main")) << [&] {
    QStringList texts;
    for (const TDisplayItem& item : pages.Pages[0].Items)
      if (item.Kind == TDisplayItem::Text)
        texts << item.TextValue;
    return texts.join(u'|').toStdString();
  }();
  const int seedRight = report.LeftMargin + 106;
  QStringList seeds;
  for (const TDisplayItem& item : pages.Pages[0].Items)
    if (item.Kind == TDisplayItem::Text && item.Box.right() + 1 == seedRight)
      seeds << item.TextValue.trimmed();
  EXPECT_EQ(seeds, QStringList({"Seed", "Seed", "1", "2"})) << "the captions of both stages, then by seed";
}

TEST_F(StatusLists, ASeedingStageThatDoesNotFitStartsANewPage) {
  // Enough stages of eight seeds to fill more than a page: no stage is split.
  for (int i = 0; i < 12; ++i) {
    TEvent* event = B.Event("X");
    event->Name = QStringLiteral("E%1").arg(i);
    TDraw* draw = B.KnockOut(event, 8);
    TStage* stage = B.Stage(event);
    stage->Name = QStringLiteral("S");
    draw->SetStage(stage);
    for (int32_t line = 4001; line <= 4008; ++line) {
      TStageEntry* placed = T.StageEntries().Add();
      placed->SetStage(stage);
      placed->SetEntry(draw->MatchByPlanning(line)->Entry());
      placed->Seed1 = line - 4000;
    }
  }
  B.AssignIDs();
  TqrSeedingList report(T);
  const TDisplayList pages = report.Prepare();
  ASSERT_GT(pages.PageCount(), 1);
  for (int i = 0; i < 12; ++i) {
    const auto heading = FindText(pages, QStringLiteral("E%1 - S").arg(i));
    ASSERT_TRUE(heading);
    int seedsOnPage = 0;
    for (const TDisplayItem& item : pages.Pages[heading->Page - 1].Items)
      seedsOnPage += item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == QStringLiteral("8");
    EXPECT_GE(seedsOnPage, 1) << "the last seed of E" << i << " is on the page of its heading";
  }
}

TEST_F(StatusLists, DrawListAndPartnerWanted) {
  Singles->PlayOffSize = 3;
  const std::vector<TDraw*> draws{Singles, Doubles};
  TqrDraws report;
  report.Init(&draws);
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(FindText(pages, "Draws"));
  EXPECT_TRUE(FindText(pages, "MS Main"));
  EXPECT_TRUE(FindText(pages, "3")) << "the play-off size";
  EXPECT_EQ(TextsAt(pages, report.LeftMargin).filter(QRegularExpression(QStringLiteral("^M[SD]$"))),
            QStringList({"MS", "MD"}))
      << "one heading per event";

  TEntry* wanted = B.Entry(DoublesEvent);
  wanted->SetPlayer1(Person(QStringLiteral("Alone")));
  const std::vector<TEntry*> entries{wanted};
  TqrPartnerWanted partners;
  partners.Init(&entries);
  const TDisplayList list = partners.Prepare();
  EXPECT_TRUE(FindText(list, "Partner Wanted"));
  EXPECT_TRUE(FindText(list, wanted->Player1()->FormatName()));
}

TEST_F(StatusLists, DialogSmoke) {
  Decide(Singles, 1, 1, 1);
  TScriptedUserInterface ui;
  TfrmPrintWalkovers dialog(T, Runner, ui);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print"));
  ASSERT_EQ(dialog.StatusList()->topLevelItemCount(), 3);
  dialog.StatusList()->topLevelItem(0)->setCheckState(0, Qt::Checked);
  dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "SF"));
  TfrmPrintWithdrawn withdrawn(T, Runner, ui);
  EXPECT_EQ(withdrawn.StatusList()->topLevelItemCount(), 6) << "tennis";
  withdrawn.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  ASSERT_EQ(Runner.Runs.size(), 2u);
  EXPECT_EQ(Runner.Runs[1].Pages, 1) << "nothing ticked: an empty list";
}
