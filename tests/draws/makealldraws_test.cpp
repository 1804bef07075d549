#include "draws/makealldrawsform.h"

#include "foundation/formprogress.h"
#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/events/seedingrule.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

namespace {

// Two events in a real tournament file, one draw format (knock-out up to 8, groups of four
// with a play-off up to 16) and the default seeding rule.
class MakeAllDrawsTest : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    Context->Edition = edJX;
    TDrawFormat* format = FTournament.DrawFormats().Add();
    format->Name = QStringLiteral("Standard");
    format->IsDefault = true;
    format->Save();
    Step(format, 0, 8);
    Step(format, 1, 16)->SetNumToPlayoff(2);
    TSeedingRule* rule = FTournament.SeedingRules().Add();
    rule->Name = QStringLiteral("Default");
    rule->IsDefault = true;
    rule->Save();
    rule->InitDefaultItems();
    FMen = EventWithEntries("MS", 6);
    FWomen = EventWithEntries("WS", 10);
    FEmpty = EventWithEntries("XD", 1);
  }

  TDrawFormatItem* Step(TDrawFormat* format, int32_t composition, int32_t maxEntries) {
    TDrawFormatItem* item = FTournament.DrawFormatItems().Add();
    item->SetDrawFormat(format);
    item->DrawComposition = composition;
    item->MaxEntries = maxEntries;
    item->MaxGroupSize = 4;
    item->SetGroupMethod(1);
    item->Save();
    return item;
  }

  TEvent* EventWithEntries(const char* name, int32_t entries) {
    TEvent* event = Event(name);
    TStage* stage = event->AddStageType(1);
    for (int32_t i = 0; i < entries; ++i) {
      TEntry* entry = Entry(event);
      TPlayer* player = FTournament.Players().Add();
      player->LastName = QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(i + 1);
      player->Ranking1 = i + 1;
      entry->SetPlayer1(player);
      TStageEntry* se = entry->AddToStageType(stage->StageType);
      se->Save();
    }
    return event;
  }

  // "name/size/entries placed on its lines", by name.
  QStringList Draws(const TEvent* event) const {
    QStringList out;
    for (const TDraw* draw : event->Draws()) {
      int32_t placed = 0;
      for (int32_t line = 1; line <= draw->DrawSize; ++line)
        if (const TMatch* position = draw->EntryMatchByLineNr(line); position && position->Entry())
          ++placed;
      out << QStringLiteral("%1/%2/%3").arg(draw->Name).arg(draw->DrawSize).arg(placed);
    }
    out.sort();
    return out;
  }

  TScopedProgramContext Context;
  TEvent *FMen = nullptr, *FWomen = nullptr, *FEmpty = nullptr;
  TRandomSource FRandom{9};
  TScriptedUserInterface FUI;
};

TEST_F(MakeAllDrawsTest, FiguresFollowTheFormatAndTheRule) {
  TMakeAllDrawsForm form(FTournament, *FDM, FRandom, FUI);
  ASSERT_EQ(form.Rows.size(), 3u);
  EXPECT_EQ(form.Rows[0].Entries, "6");
  EXPECT_EQ(form.Rows[0].DrawType, "Elimination");
  EXPECT_EQ(form.Rows[0].Seeds, "2");
  EXPECT_EQ(form.Rows[0].Matches, "5");
  EXPECT_EQ(form.Rows[1].DrawType, "Round Robin + playoff");
  EXPECT_EQ(form.Rows[1].Seeds, "3");  // one a group, three groups
  // Groups of 4, 3, 3 (6 + 3 + 3) and a play-off of the six places (6 - 1).
  EXPECT_EQ(form.Rows[1].Matches, "17");
  EXPECT_FALSE(form.Rows[2].Checked);  // a single entry
  EXPECT_EQ(form.Rows[2].DrawType, "");
  EXPECT_EQ(form.TotalMatches, 22);
  form.SelectDrawFormat(-1);
  EXPECT_EQ(form.Rows[0].DrawType, "");
  EXPECT_EQ(form.Rows[0].Seeds, "");
  EXPECT_EQ(form.TotalMatches, 0);
}

TEST_F(MakeAllDrawsTest, IncompleteEntriesAreCountedApart) {
  TEvent* doubles = EventWithEntries("MD", 3);
  doubles->EventType = 2;
  for (int32_t i = 0; i < 2; ++i)
    doubles->Entries()[i]->SetPlayer2(FTournament.Players().Add());
  TMakeAllDrawsForm form(FTournament, *FDM, FRandom, FUI);
  ASSERT_EQ(form.Rows.size(), 4u);
  EXPECT_EQ(form.Rows[3].Entries, "2 (1)");
  EXPECT_TRUE(form.Rows[3].Checked);
}

TEST_F(MakeAllDrawsTest, GenerateMakesSeedsAndFillsThenSkipsOnASecondRun) {
  TMakeAllDrawsForm form(FTournament, *FDM, FRandom, FUI);
  TFormProgress progress;
  form.Generate(progress);
  EXPECT_EQ(FUI.Messages, QStringList());
  ASSERT_EQ(progress.Tasks().size(), 2u);
  EXPECT_EQ(progress.Tasks()[0].Status, tsTaskOK);
  EXPECT_EQ(progress.Tasks()[1].Status, tsTaskOK);
  EXPECT_EQ(Draws(FMen), QStringList({"MS/8/6"}));
  // Three groups of four places for the ten entries, and the play-off waiting for them.
  const QStringList women = Draws(FWomen);
  ASSERT_EQ(women.size(), 4);
  EXPECT_TRUE(women[0].startsWith("Group A/4/"));
  EXPECT_TRUE(women[2].startsWith("Group C/4/"));
  EXPECT_EQ(women[3], "WS/8/0");
  int32_t placed = 0;
  for (const QString& draw : women)
    placed += draw.section(u'/', 2).toInt();
  EXPECT_EQ(placed, 10);
  int32_t seeds = 0;
  for (const TStageEntry* se : FMen->Stages()[0]->StageEntries())
    seeds += se->Seed1 != 0;
  EXPECT_EQ(seeds, 2);
  const QStringList men = Draws(FMen);
  form.Generate(progress);
  ASSERT_EQ(FUI.Messages.size(), 1);
  EXPECT_TRUE(FUI.Messages[0].contains("MS - Main Draw\nWS - Main Draw"));
  const int32_t menID = FMen->ID(), womenID = FWomen->ID();
  ASSERT_EQ(Reopen(), 0);
  FMen = FTournament.Events().ItemByID(menID);
  FWomen = FTournament.Events().ItemByID(womenID);
  EXPECT_EQ(Draws(FMen), men);
  EXPECT_EQ(Draws(FWomen), women);
}

TEST_F(MakeAllDrawsTest, DeleteDrawsTakesThePlayOffAndResetClearsSeeds) {
  TMakeAllDrawsForm form(FTournament, *FDM, FRandom, FUI);
  TFormProgress progress;
  form.Generate(progress);
  FUI.ExpectYesNo(QStringLiteral("delete all draws"), true);
  form.DeleteDraws(progress);
  EXPECT_EQ(FMen->Draws().Count(), 0);
  EXPECT_EQ(FWomen->Draws().Count(), 0);
  EXPECT_EQ(Count("select count(*) from draw"), 0);
  FUI.ExpectYesNo(QStringLiteral("reset all seedings"), true);
  form.ResetSeeds();
  for (const TStageEntry* se : FMen->Stages()[0]->StageEntries())
    EXPECT_EQ(se->Seed1, 0);
  EXPECT_TRUE(FUI.AllUsed());
}

}  // namespace

namespace {

// Each composition of a draw-format step makes its draws in the stages of its structure.
TEST_F(MakeAllDrawsTest, EachCompositionMakesItsStages) {
  struct {
    const char* Name;
    int32_t Composition;
    int32_t StageType;  // of the stage made
    int32_t Entries;
    QStringList Expected;  // "draw name/draw type/stage type", by name
  } cases[] = {
      {"elimination", 0, 1, 6, {"E0/1/1"}},
      {"groups with a play-off", 1, 1, 10, {"E1/1/8", "Group A/2/1", "Group B/2/1", "Group C/2/1"}},
      {"round robin", 3, 1, 5, {"E3/2/1"}},
      {"round robin qualifying groups",
       3,
       2,
       10,
       {"Qualification 1/2/2", "Qualification 2/2/2", "Qualification 3/2/2"}},
      {"qualifying draw", 9, 2, 12, {"Qualification/6/2"}},
      {"compass", 10, 1, 6, {"E10/5/1"}},
      {"groups into a compass draw", 11, 1, 10, {"E11/5/8", "Group A/2/1", "Group B/2/1", "Group C/2/1"}},
      {"monrad makes nothing", 2, 1, 6, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TEvent* event = Event(QStringLiteral("E%1").arg(c.Composition).toLatin1().constData());
    TStage* stage = event->AddStageType(c.StageType);
    for (int32_t i = 0; i < c.Entries; ++i) {
      TEntry* entry = Entry(event);
      TPlayer* player = FTournament.Players().Add();
      player->Ranking1 = i + 1;
      entry->SetPlayer1(player);
      entry->AddToStageType(c.StageType)->Save();
    }
    TDrawFormatItem* item = FTournament.DrawFormatItems().Add();
    item->DrawComposition = c.Composition;
    item->MaxGroupSize = 4;
    item->SetGroupMethod(1);
    item->SetNumQualifiers(4);
    TStageDrawMaker maker(*FDM, FRandom);
    maker.Stage = stage;
    maker.DrawFormatItem = item;
    maker.Execute();
    QStringList made;
    for (const TDraw* draw : event->Draws())
      made << QStringLiteral("%1/%2/%3").arg(draw->Name).arg(draw->DrawType).arg(draw->Stage()->StageType);
    made.sort();
    EXPECT_EQ(made, c.Expected);
  }
}

}  // namespace

namespace {

TEST_F(MakeAllDrawsTest, AStageThatFailsIsMarkedAndEndsTheRun) {
  FDM->Connection().exec(
      "CREATE TRIGGER failing BEFORE INSERT ON playermatch "
      "WHEN (SELECT name FROM draw WHERE id = NEW.draw) = 'MS' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  TMakeAllDrawsForm form(FTournament, *FDM, FRandom, FUI);
  TFormProgress progress;
  form.Generate(progress);
  ASSERT_EQ(progress.Tasks().size(), 2u);
  EXPECT_EQ(progress.Tasks()[0].Status, tsTaskFailed);
  EXPECT_EQ(progress.Tasks()[1].Status, tsTaskCancelled);
  ASSERT_EQ(FUI.Messages.size(), 1);
  EXPECT_TRUE(FUI.Messages[0].startsWith("Error: MS - Main Draw: "));
  EXPECT_EQ(FMen->Draws().Count(), 0);  // no draw left without its matches
  EXPECT_EQ(Count("select count(*) from draw where name = 'MS'"), 0);
  EXPECT_EQ(FWomen->Draws().Count(), 0);
  FDM->Connection().exec("DROP TRIGGER failing");
  form.Generate(progress);  // a second run makes what is missing
  EXPECT_EQ(FMen->Draws().Count(), 1);
  EXPECT_EQ(FWomen->Draws().Count(), 4);
}

}  // namespace
