#include "draws/autolootform.h"
#include "draws/drawmaker.h"
#include "draws/drawsimulation.h"
#include "foundation/xlsworkbook.h"
#include "foundation/xlsworksheet.h"
#include "draws/makedrawqorform.h"
#include "draws/makedrawqualifiersform.h"
#include "foundation/programcontext.h"
#include "model/events/link.h"
#include "model/events/stageentry.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <QFile>
#include <set>

namespace {

// The wizards on a real tournament file: what Finish writes is what the reopened file holds.
class DrawWizardsStorage : public DrawStorageTest {
 protected:
  void Build(int32_t entries, int32_t size = 8) {
    FEvent = Event("MS");
    FEvent->MainDrawSize = size;
    FDraw = MakeDraw(FEvent, {1, size}, "Main");
    FStage = FTournament.Stages().Add();
    FStage->StageType = 1;
    FStage->Name = QStringLiteral("Main Draw");
    FStage->SetEvent(FEvent);
    FDraw->SetStage(FStage);
    for (int32_t i = 1; i <= entries; ++i) {
      TEntry* entry = Entry(FEvent);
      TPlayer* player = FTournament.Players().Add();
      player->LastName = QStringLiteral("Player %1").arg(i);
      player->Ranking1 = i;
      entry->SetPlayer1(player);
      entry->RandomTag = i;
      entry->AddToStage(FStage)->Chip = i;
      player->MemberID = QStringLiteral("M%1").arg(i);
    }
  }
  // "line:entry id" for the first round, and the round-2 positions a bye sent someone to.
  static QStringList Positions(const TDraw* draw) {
    QStringList out;
    for (const TMatch* match : draw->Matches())
      if (match->Entry() || match->ShowBye)
        out << QStringLiteral("%1:%2%3")
                   .arg(match->Planning())
                   .arg(match->Entry() ? match->Entry()->ID() : 0)
                   .arg(match->ShowBye ? QStringLiteral("b") : QString());
    out.sort();
    return out;
  }
  int64_t LogRecords(const char* text) {
    return Count(QStringLiteral("SELECT count(*) FROM log WHERE actiongroupid = 4 AND actionid = 4 AND data1 = %1 "
                                "AND description LIKE '%%2%'")
                     .arg(FEvent->ID())
                     .arg(QLatin1String(text)));
  }

  TScopedProgramContext FContext;
  TRandomSource FRandom{5};
  TScriptedUserInterface FUI;
  TEvent* FEvent = nullptr;
  TDraw* FDraw = nullptr;
  TStage* FStage = nullptr;
};

TEST_F(DrawWizardsStorage, TheFederationWizardsDrawIsSavedWithItsForwardedByes) {
  FContext->Edition = edRERUD;
  Build(6);
  TMakeDrawQORForm form(FTournament, FRandom, FUI, &FDM->Settings());
  form.SetStage(FStage);
  form.Next();
  form.Next();
  ASSERT_EQ(form.Page, 3);
  EXPECT_EQ(form.NumSeeds, 2);
  FUI.ExpectYesNo(QStringLiteral("You will now save the draw."), true);
  int32_t progress = 0;
  form.OnProgress = [&progress] { ++progress; };
  EXPECT_TRUE(form.Next());
  EXPECT_EQ(progress, 8);
  EXPECT_EQ(form.ProgressMax, 7);
  const QStringList before = Positions(FDraw);
  // Six entries in eight lines: two byes, each sending the seed it faces into round 2.
  EXPECT_EQ(before.filter(QStringLiteral("b")).size(), 2);
  int32_t forwarded = 0;
  for (const TMatch* match : FDraw->Matches())
    if (match->Planning() % 1000 > 0 && match->Source1() && match->Entry())
      ++forwarded;
  EXPECT_EQ(forwarded, 2);
  EXPECT_EQ(LogRecords("Makedraw button pressed"), 1);

  const int32_t drawId = FDraw->ID();
  ASSERT_EQ(Reopen(), 0);
  EXPECT_EQ(Positions(FTournament.Draws().ItemByID(drawId)), before);
}

TEST_F(DrawWizardsStorage, TheAutomaticWizardsDrawAndSettingsAreSaved) {
  FTournament.SetOrganization(17);
  Build(5);
  {
    TAutoLootForm form(FTournament, FRandom, FUI, &FDM->Settings());
    form.SetStage(FStage);
    form.Next();
    ASSERT_EQ(form.Page, 3);
    form.ChooseSeparation(TAutoLootForm::sbState);
    form.Next();
    ASSERT_EQ(form.Page, 4);
    FUI.ExpectYesNo(QStringLiteral("You will now save the draw."), true);
    EXPECT_TRUE(form.Next());
  }
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("DrawSeparation"), 0), 7);
  EXPECT_EQ(LogRecords("Makedraw button pressed"), 1);
  EXPECT_EQ(LogRecords("Draw Made"), 1);
  const QStringList before = Positions(FDraw);
  EXPECT_EQ(before.size(), 5 + 3);  // five entries, three of them walked into round 2 by a bye

  FDM->Settings().SetSettingInteger(QStringLiteral("DrawSeparation"), 9);
  TAutoLootForm again(FTournament, FRandom, FUI, &FDM->Settings());
  EXPECT_EQ(again.Separation, TAutoLootForm::sbPostalcode);

  const int32_t drawId = FDraw->ID();
  ASSERT_EQ(Reopen(), 0);
  EXPECT_EQ(Positions(FTournament.Draws().ItemByID(drawId)), before);
}

TEST_F(DrawWizardsStorage, PlacedQualifiersAreInTheReopenedFile) {
  Build(6);
  TStage* qualifying = FTournament.Stages().Add();
  qualifying->StageType = 2;
  qualifying->SetEvent(FEvent);
  TDraw* qual = MakeDraw(FEvent, {6, 4, 0, 0, 0, 2}, "Qual");
  qual->SetStage(qualifying);
  for (TMatch* match : qual->Matches())
    if (!match->WinnerTo() && match->Planning() < 100000) {
      TEntry* entry = Entry(FEvent);
      entry->SetPlayer1(FTournament.Players().Add());
      match->SetEntry(entry);
      match->Save();
    }
  for (int32_t line : {2, 7}) {
    TLink* link = FTournament.Links().Add();
    link->SetSourceDraw(qual);
    link->SourceRanking = line == 2 ? 1 : 2;
    link->Save();
    TMatch* position = FDraw->EntryMatchByLineNr(line);
    position->SetLink(link);
    position->Save();
  }
  TMakeDrawQualifiersForm form(FTournament, FRandom, FUI);
  form.SetDraw(FDraw);
  ASSERT_EQ(form.MaxNumEntries, 2);
  ASSERT_EQ(form.Qualifiers.Rows.size(), 2u);
  form.Next();
  form.Next();
  FUI.ExpectYesNo(QStringLiteral("You will now save the draw."), true);
  EXPECT_TRUE(form.Next());
  const int32_t drawId = FDraw->ID();
  const int32_t line2 = FDraw->EntryMatchByLineNr(2)->Entry()->ID();
  const int32_t line7 = FDraw->EntryMatchByLineNr(7)->Entry()->ID();
  EXPECT_NE(line2, line7);
  ASSERT_EQ(Reopen(), 0);
  const TDraw* reopened = FTournament.Draws().ItemByID(drawId);
  EXPECT_EQ(reopened->EntryMatchByLineNr(2)->Entry()->ID(), line2);
  EXPECT_EQ(reopened->EntryMatchByLineNr(7)->Entry()->ID(), line7);
}

TEST_F(DrawWizardsStorage, SimulationsAppendTheirRowsToTheWorkbookBesideTheFile) {
  FContext->Edition = edDEZURA;
  Build(6);
  const QString workbook = SimulationWorkbookName(FFileName, QStringLiteral("-QORDRAW.xlsx"));
  EXPECT_EQ(workbook, Path(QStringLiteral("test-QORDRAW.xlsx")));
  for (int32_t round = 0; round < 2; ++round) {
    TMakeDrawQORForm form(FTournament, FRandom, FUI, &FDM->Settings());
    form.SetStage(FStage);
    RunQORSimulation(form, workbook, 3);
  }
  const TXLSWorkbook book = TXLSWorkbook::FromFile(workbook);
  const TXLSWorksheet* sheet = book.Sheet(0);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->LastRow(), 5);
  // Each lottery puts the six entries (columns 1..6 by chip) on six different lines of eight.
  std::set<QString> lines;
  for (int32_t chip = 1; chip <= 6; ++chip)
    lines.insert(sheet->CellAsString(chip, 4));
  EXPECT_EQ(lines.size(), 6u);
  EXPECT_EQ(Count("SELECT count(*) FROM log"), 0);  // the simulation writes no activity log

  const QString bwf = SimulationWorkbookName(FFileName, QStringLiteral("-BWFDRAW.xlsx"));
  TAutoLootForm automatic(FTournament, FRandom, FUI, &FDM->Settings());
  automatic.SetDraw(FDraw);
  RunBWFSimulation(automatic, bwf, QStringLiteral("Open"));
  const TXLSWorkbook bwfBook = TXLSWorkbook::FromFile(bwf);
  const TXLSWorksheet* row = bwfBook.Sheet(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->LastRow(), 0);
  EXPECT_EQ(row->CellAsString(0, 0), QStringLiteral("Open"));
  EXPECT_GE(row->CellAsString(1, 0).toInt(), 1);
  EXPECT_GE(row->CellAsString(2, 0).toInt(), 1);
}

TEST_F(DrawWizardsStorage, TheDrawLogIsSavedWhereTheUserChoosesOrTheFailureShown) {
  const QString chosen = Path(QStringLiteral("mylog.txt"));
  FUI.ExpectSaveFile(chosen);
  SaveDrawLogFile(FUI, QStringLiteral("Save Draw Log"), QStringLiteral("Drawlog.txt"),
                  {QStringLiteral("one"), QStringLiteral("two")});
  QFile file(chosen);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("one\r\ntwo\r\n"));
  EXPECT_EQ(FUI.FileChoices.back().FileName, QStringLiteral("Drawlog.txt"));
  const QString unreachable = Path(QStringLiteral("missing/folder/log.txt"));
  FUI.ExpectSaveFile(unreachable);
  SaveDrawLogFile(FUI, QStringLiteral("Save Draw Log"), QStringLiteral("Drawlog.txt"), {QStringLiteral("x")});
  EXPECT_EQ(FUI.Messages,
            QStringList{QStringLiteral("Error: The draw log could not be written to ") + unreachable + u'.'});
}

TEST_F(DrawWizardsStorage, AReservedQualifierPlaceIsNoBye) {
  FContext->Edition = edRERUD;
  Build(5);
  FEvent->QualDrawSize = 8;
  TMakeDrawQORForm form(FTournament, FRandom, FUI, &FDM->Settings());
  form.SetStage(FStage);
  form.Next();
  form.SetQLLCount(1);
  EXPECT_EQ(form.NumByes, 2);
  form.Next();
  FUI.ExpectYesNo(QStringLiteral("You will now save the draw."), true);
  EXPECT_TRUE(form.Next());
  int32_t byes = 0, reserved = 0;
  for (int32_t line = 1; line <= 8; ++line) {
    const TMatch* position = FDraw->EntryMatchByLineNr(line);
    byes += position->ShowBye ? 1 : 0;
    if (position->Link()) {
      ++reserved;
      EXPECT_FALSE(position->ShowBye);
      // Its opponent waits for the qualifier instead of walking on.
      const TMatch* next = position->WinnerTo();
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->Entry(), nullptr);
    }
  }
  EXPECT_EQ(reserved, 1);
  EXPECT_EQ(byes, 2);
}

}  // namespace
