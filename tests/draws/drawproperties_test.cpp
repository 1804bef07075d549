#include "drawmakerfixture.h"
#include "draws/drawpropertiesform.h"
#include "draws/gui/frmmakedrawssettings.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/scripteduserinterface.h"

namespace {

using TProps = TDrawPropertiesForm;

std::vector<int32_t> Values(const TProps::TList& list) {
  std::vector<int32_t> values;
  for (const TProps::TItem& item : list.Items)
    values.push_back(item.Value);
  return values;
}

QStringList Texts(const TProps::TList& list) {
  QStringList texts;
  for (const TProps::TItem& item : list.Items)
    texts << item.Text;
  return texts;
}

// The lists of the dialog, on model draws without a file.
struct DrawPropertiesLists : ::testing::Test, TDrawMakerWorld {
  std::unique_ptr<TProps> Open(TDraw* draw) {
    auto form = std::make_unique<TProps>(T, UI, nullptr, DefaultDrawColumnChoices());
    form->SetDraw(draw);
    return form;
  }
  TScriptedUserInterface UI;
};

TEST_F(DrawPropertiesLists, TypesFollowOrganisationAndSport) {
  struct TCase {
    const char* Name;
    int32_t Sport, Organization;
    std::vector<int32_t> Types;
  };
  const TCase cases[] = {
      {"organisation 17: no Monrad", 0, 17, {1, 2, 5, 6, 7}},
      {"table tennis: Swiss ladder and progressive knock-out",
       sportTableTennis,
       0,
       {1, 2, 3, 4, 5, 6, 7, 10, 17, 15}},
      {"badminton of organisation 31", sportBadminton, 31, {1, 2, 3, 4, 5, 6, 7, 10, 11, 17, 18}},
      {"pickleball of organisation 16", sportPickleball, 16, {1, 2, 3, 4, 5, 6, 7, 10, 14, 18}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Sport(c.Sport, c.Organization);
    const auto form = Open(Draw(1, 16));
    EXPECT_EQ(Values(form->Types), c.Types);
    const QStringList consolations = Texts(form->Consolations);
    EXPECT_EQ(consolations.contains(ConsolationTypeToText(5)), c.Organization != 17);
  }
  // The hidden key adds the progressive knock-out once more each time.
  const auto form = Open(Draw(1, 16));
  const size_t before = form->Types.Items.size();
  form->AddProgressiveKnockout();
  form->AddProgressiveKnockout();
  EXPECT_EQ(form->Types.Items.size(), before + 2);
  EXPECT_EQ(form->Types.Items.back().Value, 15);
}

TEST_F(DrawPropertiesLists, OptionControlsFollowTypeSizeAndConsolation) {
  // A qualifying draw of 16 ending at 4: Top 8 and Top 16, but not Top 4.
  auto form = Open(Draw(6, 16, 4));
  EXPECT_EQ(form->Sizes.Items[size_t(form->Sizes.Index)].Text, "16 > 4");
  EXPECT_TRUE(form->PlayOffs.Enabled);
  EXPECT_EQ(Texts(form->PlayOffs), QStringList({"<None>", "Top 8", "Top 16"}));
  EXPECT_FALSE(form->Consolations.Enabled);

  // Elimination of 32: Full Feed-In brings the last feed-in list, on QF.
  form = Open(Draw(1, 32));
  EXPECT_FALSE(form->RoundsVisible);
  EXPECT_FALSE(form->LastFeedIns.Enabled);
  EXPECT_FALSE(form->ConsolationPlayOffs.Enabled);
  form->Consolations.SelectValue(3);
  form->SetConsolationIndex(form->Consolations.Index);
  EXPECT_TRUE(form->LastFeedIns.Enabled);
  EXPECT_EQ(form->LastFeedIns.Value(), 8);
  EXPECT_EQ(form->LastFeedIns.Items[size_t(form->LastFeedIns.Index)].Text, "QF");
  EXPECT_TRUE(form->ConsolationPlayOffs.Enabled);
  // Triple Plate: the play-off list offers only the tops, and only from 64 lines.
  form->Consolations.SelectValue(5);
  form->SetConsolationIndex(form->Consolations.Index);
  EXPECT_EQ(Texts(form->PlayOffs), QStringList({"<None>", "Top 4"}));
  EXPECT_FALSE(form->PlayOffs.Enabled);
  EXPECT_FALSE(form->ConsolationPlayOffs.Enabled);
  form->Sizes.SelectValue(64);
  form->SetSizeIndex(form->Sizes.Index);
  EXPECT_EQ(Texts(form->PlayOffs), QStringList({"<None>", "Top 4", "Top 8"}));
  EXPECT_TRUE(form->PlayOffs.Enabled);
  // Below 8 lines there is no consolation.
  form->Sizes.SelectValue(4);
  form->SetSizeIndex(form->Sizes.Index);
  EXPECT_FALSE(form->Consolations.Enabled);
  EXPECT_EQ(form->Consolations.Value(), 0);

  // A type change preselects the type's size; the Swiss ladder shows its rounds.
  form->Types.SelectValue(2);
  form->SetTypeIndex(form->Types.Index);
  EXPECT_EQ(form->Sizes.Value(), 5);
  EXPECT_FALSE(form->PlayOffs.Enabled);
  Sport(sportBadminton);
  form = Open(Draw(17, 16));
  EXPECT_TRUE(form->RoundsVisible);

  // A round robin played three times is not offered: no type is selected.
  form = Open(Draw(8, 4));
  EXPECT_EQ(form->Types.Index, -1);
}

// Applying changes to draws made in a real tournament file.
class DrawPropertiesApply : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    FEvent = Event("MS");
    FStage = FEvent->AddStageType(stageMainDraw);
    FStage->Save();
  }

  TDraw* Made(const TDrawShape& shape, const char* name = "Main") {
    TDraw* draw = MakeDraw(FEvent, shape, name);
    draw->SetStage(FStage);
    draw->Save();
    return draw;
  }

  std::unique_ptr<TProps> Open(TDraw* draw) {
    auto form = std::make_unique<TProps>(FTournament, FUI, FDM.get(), DefaultDrawColumnChoices());
    form->SetDraw(draw);
    return form;
  }

  // What the main window does after OK: the draw read again from the file.
  void Reload(TDraw* draw) { FDM->LoadDraw(FTournament, draw); }

  int64_t Rows(const TDraw* draw) {
    return Count(QStringLiteral("select count(*) from playermatch where draw = %1").arg(draw->ID()));
  }

  TEvent* FEvent = nullptr;
  TStage* FStage = nullptr;
  TScriptedUserInterface FUI;
};

TEST_F(DrawPropertiesApply, NameAndLayoutAskNothingAndKeepTheMatches) {
  TDraw* draw = Made({1, 16});
  const TMatch* first = draw->Matches()[0];
  const int64_t rows = Rows(draw);
  const auto form = Open(draw);
  form->Name = QStringLiteral("  Renamed ");
  form->Position = 0;
  form->Footers.SelectValue(1);
  ASSERT_FALSE(form->Columns.empty());
  form->Columns[0].Checked = true;
  ASSERT_TRUE(form->ApplyChanges());
  EXPECT_TRUE(FUI.Questions.isEmpty());
  EXPECT_EQ(draw->Matches()[0], first);
  EXPECT_EQ(Rows(draw), rows);
  EXPECT_EQ(draw->Name, "Renamed");
  EXPECT_EQ(draw->Position, 1);
  EXPECT_EQ(draw->Footer, 1);
  EXPECT_EQ(draw->Columns, form->Columns[0].Bit);
  EXPECT_EQ(Count(QStringLiteral("select count(*) from draw where name = 'Renamed'")), 1);
  EXPECT_FALSE(form->ConsolationChanged);
  EXPECT_EQ(FTournament.NumDrawsChanged(), 0);
}

TEST_F(DrawPropertiesApply, WithoutAChosenSizeTheDrawKeepsItsSize) {
  TDraw* draw = Made({1, 16});
  const int64_t rows = Rows(draw);
  const auto form = Open(draw);
  form->Sizes.Index = -1;
  form->Name = QStringLiteral("Kept");
  ASSERT_TRUE(form->ApplyChanges());
  EXPECT_TRUE(FUI.Questions.isEmpty());
  EXPECT_EQ(draw->DrawSize, 16);
  EXPECT_EQ(Rows(draw), rows);
}

TEST_F(DrawPropertiesApply, RoundRobinGrowsInPlace) {
  TDraw* draw = Made({2, 4});
  const auto form = Open(draw);
  form->Sizes.SelectValue(5);
  form->SetSizeIndex(form->Sizes.Index);
  ASSERT_TRUE(form->ApplyChanges());
  EXPECT_TRUE(FUI.Questions.isEmpty());
  EXPECT_EQ(FTournament.NumDrawsChanged(), 1);
  Reload(draw);
  EXPECT_EQ(draw->DrawSize, 5);
  TDraw* fresh = Made({2, 5}, "Fresh");
  EXPECT_EQ(draw->Matches().Count(), fresh->Matches().Count());
  EXPECT_EQ(draw->Links().Count(), 5);
}

TEST_F(DrawPropertiesApply, ShrinkingAnEliminationAsksFirst) {
  TDraw* draw = Made({1, 32});
  const int64_t rows = Rows(draw);
  auto form = Open(draw);
  form->Sizes.SelectValue(16);
  form->SetSizeIndex(form->Sizes.Index);
  FUI.ExpectYesNo(QStringLiteral("You are about to change the size of this draw."), false);
  EXPECT_FALSE(form->ApplyChanges());
  EXPECT_EQ(draw->DrawSize, 32);
  EXPECT_EQ(Rows(draw), rows);
  FUI.ExpectYesNo(
      QStringLiteral("This will result in an empty new draw.\nAre you sure you want to continue?"), true);
  ASSERT_TRUE(form->ApplyChanges());
  Reload(draw);
  EXPECT_EQ(draw->DrawSize, 16);
  EXPECT_EQ(Rows(draw), Rows(Made({1, 16}, "Fresh")));
  EXPECT_TRUE(FUI.AllUsed());
}

TEST_F(DrawPropertiesApply, AddingAConsolationAsksNothing) {
  TDraw* draw = Made({1, 16});
  const auto form = Open(draw);
  form->Consolations.SelectValue(1);
  form->SetConsolationIndex(form->Consolations.Index);
  ASSERT_TRUE(form->ApplyChanges());
  EXPECT_TRUE(FUI.Questions.isEmpty());
  EXPECT_TRUE(form->ConsolationChanged);
  Reload(draw);
  EXPECT_EQ(draw->Consolation, 1);
  EXPECT_GT(Count(QStringLiteral("select count(*) from playermatch where draw = %1 and planning > 100000")
                      .arg(draw->ID())),
            0);
}

TEST_F(DrawPropertiesApply, CompassWithAPlayoffCannotChangeButTakesItsName) {
  TDraw* draw = Made({5, 16});
  draw->PlayOffSize = 4;
  draw->Save();
  const auto form = Open(draw);
  form->Name = QStringLiteral("Compass");
  ASSERT_TRUE(form->ApplyChanges());
  EXPECT_EQ(FUI.Messages, QStringList({"Information: cannot handle change of this drawtype"}));
  EXPECT_EQ(draw->Name, "Compass");
}

TEST_F(DrawPropertiesApply, UnofferedTypeIsRebuiltAsElimination) {
  TDraw* draw = Made({8, 4});
  const auto form = Open(draw);
  EXPECT_EQ(form->Types.Index, -1);
  form->Sizes.SelectValue(8);
  FUI.ExpectYesNo(QStringLiteral("You are about to change the type of this draw."), true);
  ASSERT_TRUE(form->ApplyChanges());
  Reload(draw);
  EXPECT_EQ(draw->DrawType, 1);
  EXPECT_EQ(draw->DrawSize, 8);
  EXPECT_EQ(Rows(draw), Rows(Made({1, 8}, "Fresh")));
}

TEST_F(DrawPropertiesApply, ChecksStopBeforeAnyChange) {
  TDraw* draw = Made({1, 16});
  const auto form = Open(draw);
  form->Name = QStringLiteral("   ");
  EXPECT_FALSE(form->ApplyChanges());
  form->Name = QStringLiteral("Main");
  form->Stages.Index = -1;
  EXPECT_FALSE(form->ApplyChanges());
  EXPECT_EQ(FUI.Messages, QStringList({"Error: Please enter a name for this draw",
                                       "Error: Please select a stage for this draw."}));
  EXPECT_FALSE(form->Applied);
}

TEST_F(DrawPropertiesApply, FedPositionsAreLinkedAgainByRanking) {
  TDraw* group = Made({2, 4}, "Group A");
  TDraw* main = Made({1, 8}, "Final");
  for (int32_t ranking : {1, 2}) {
    TMatch* position = main->EntryMatchByLineNr(ranking);
    position->SetLink(group->Links().FindRanking(ranking));
    position->Save();
  }
  const auto form = Open(group);
  form->Sizes.SelectValue(5);
  form->SetSizeIndex(form->Sizes.Index);
  ASSERT_TRUE(form->ApplyChanges());
  for (int32_t ranking : {1, 2}) {
    const TMatch* position = main->EntryMatchByLineNr(ranking);
    ASSERT_NE(position->Link(), nullptr);
    EXPECT_EQ(position->Link()->SourceDraw(), group);
    EXPECT_EQ(position->Link()->SourceRanking, ranking);
  }
  // The file agrees once it is read again.
  const int32_t mainId = main->ID();
  ASSERT_EQ(Reopen(), 0);
  main = FTournament.Draws().ItemByID(mainId);
  ASSERT_NE(main, nullptr);
  EXPECT_NE(main->EntryMatchByLineNr(1)->Link(), nullptr);
  EXPECT_NE(main->EntryMatchByLineNr(2)->Link(), nullptr);
}

}  // namespace
