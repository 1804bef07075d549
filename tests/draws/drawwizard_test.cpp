#include "drawmakerfixture.h"
#include "draws/drawwizardform.h"
#include "draws/gui/frmmakedrawssettings.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/scripteduserinterface.h"

namespace {

using TForm = TDrawWizardForm;

std::vector<int32_t> Codes(const TForm& form) {
  std::vector<int32_t> codes;
  for (const TForm::TItem& item : form.Structures)
    codes.push_back(item.Value);
  return codes;
}

int32_t IndexOfCode(const TForm& form, int32_t code) {
  for (size_t i = 0; i < form.Structures.size(); ++i)
    if (form.Structures[i].Value == code)
      return int32_t(i);
  return -1;
}

int32_t IndexOfText(const std::vector<TForm::TItem>& items, const QString& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Text == text)
      return int32_t(i);
  return -1;
}

QStringList Texts(const std::vector<TForm::TItem>& items) {
  QStringList texts;
  for (const TForm::TItem& item : items)
    texts << item.Text;
  return texts;
}

// A wizard on an event with a Main Draw stage of `entries` entries, without a file.
struct DrawWizard : ::testing::Test, TDrawMakerWorld {
  std::unique_ptr<TForm> Open(int32_t sport = 0, int32_t organization = 0, int32_t entries = 12) {
    Sport(sport, organization);
    // Each form gets an event of its own, with a Main Draw stage of that many entries.
    Event = B.Event("MS");
    Stage = B.Stage(Event, stageMainDraw);
    Stage->Name = QStringLiteral("Main Draw");
    for (int32_t i = 0; i < entries; ++i)
      B.Entry(Event)->AddToStage(Stage);
    auto form = std::make_unique<TForm>(T, UI, nullptr, DefaultDrawColumnChoices());
    form->SetEvent(Event);
    return form;
  }
  // Chooses the structure and goes on to the page of the main draw.
  static void ToMainPage(TForm& form, int32_t code) {
    form.SelectStructure(IndexOfCode(form, code));
    for (int guard = 0; form.Page() != 4 && guard < 4; ++guard)
      form.Next();
  }
  TScriptedUserInterface UI;
};

TEST_F(DrawWizard, StructuresFollowOrganisationAndSport) {
  struct TCase {
    const char* Name;
    int32_t Sport, Organization;
    std::vector<int32_t> Codes;
  };
  const TCase cases[] = {
      {"organisation 17, tennis: eight structures", 0, 17, {0, 1, 2, 4, 20, 7, 8, 10}},
      {"tennis elsewhere: no Swiss ladder, no double elimination",
       0,
       0,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
      {"badminton of organisation 31",
       sportBadminton,
       31,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 19, 21}},
      {"darts of organisation 16", sportDarts, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 18, 21}},
      {"table tennis", sportTableTennis, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 19}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto form = Open(c.Sport, c.Organization);
    EXPECT_EQ(Codes(*form), c.Codes);
    EXPECT_EQ(form->TriplePlateVisible, c.Organization != 17);
    EXPECT_EQ(form->MyDrawSelection, 0);
  }
}

TEST_F(DrawWizard, ChoosingAStructureResetsThenPresets) {
  const auto form = Open();
  // Edits of the group page are discarded by the next choice.
  form->SelectStructure(IndexOfCode(*form, 2));
  EXPECT_EQ(form->EventSettings.NumQualifications, 8);
  EXPECT_EQ(form->EventSettings.QualificationSize, 3);
  EXPECT_EQ(form->GroupName, "Group");
  EXPECT_EQ(form->PictureMember, "wizard\\draw2.bmp");
  EXPECT_EQ(form->PictureCaptions, QStringList({"Group Stage", "Playoff"}));
  form->SetNumGroups(5);
  form->SelectStructure(IndexOfCode(*form, 4));
  const TEventSettings& e = form->EventSettings;
  EXPECT_EQ(e.QualificationType, 6);
  EXPECT_EQ(e.QualificationEndSize, 4);
  EXPECT_EQ(form->QualifyingSizes[size_t(form->QualifyingSizeIndex)].Text, "32 > 4");
  EXPECT_EQ(form->GroupName, "Qualification");
  EXPECT_EQ(form->PictureCaptions, QStringList({"Qualifying Stage", "Main Draw"}));
  form->SelectStructure(IndexOfCode(*form, 7));
  EXPECT_EQ(e.QualificationType, 0);
  EXPECT_EQ(e.NumQualifications, 0);
  EXPECT_EQ(e.QualificationEndSize, 0);
  EXPECT_EQ(e.MainDrawType, 5);
  EXPECT_EQ(e.MainDrawSize, 16);
  EXPECT_EQ(form->Description, "A compass draw guarantees each player at least 3 matches.");
  EXPECT_TRUE(form->PictureCaptions.isEmpty());
}

TEST_F(DrawWizard, SizeListsAndEndSizes) {
  const auto form = Open();
  const QStringList longList = Texts(TForm::QualifyingSizeItems(0));
  EXPECT_EQ(longList.first(), "2 > 1");
  EXPECT_EQ(longList.last(), "512 > 2");
  EXPECT_TRUE(longList.contains("512 > 128"));
  EXPECT_FALSE(longList.contains("512 > 256"));
  EXPECT_TRUE(longList.contains("96 > 6"));
  EXPECT_FALSE(longList.contains("96 > 3"));
  const QStringList shortList = Texts(TForm::QualifyingSizeItems(17));
  EXPECT_EQ(shortList.size(), 21);
  EXPECT_EQ(shortList.first(), "4 > 2");
  EXPECT_FALSE(shortList.contains("2 > 1"));
  EXPECT_EQ(TForm::EndSizeOf("32 > 4"), 4);
  EXPECT_EQ(TForm::EndSizeOf("16"), -1);
  EXPECT_EQ(TForm::SizeText(32, 0), "32");
  // "6 > 3" of the round robins with play-offs makes two groups of three.
  form->SelectStructure(IndexOfCode(*form, 9));
  form->SetMainSizeIndex(IndexOfText(form->MainSizes, "6 > 3"));
  EXPECT_EQ(form->EventSettings.QualificationSize, 3);
  EXPECT_EQ(form->EventSettings.NumQualifications, 2);
  EXPECT_EQ(form->EventSettings.MainDrawEndSize, 3);
  EXPECT_FALSE(form->NumGroupsEnabled);
  EXPECT_EQ(Texts(form->GroupSizes), QStringList({"4"}));
  // Compass stops at 32 for organisation 17.
  EXPECT_EQ(Texts(form->MainSizeItems(7)), QStringList({"8", "16", "32", "64"}));
}

TEST_F(DrawWizard, LinkChoicesDisableTheBestRunnersUp) {
  const auto form = Open();
  form->SelectStructure(IndexOfCode(*form, 2));
  form->Next();
  form->Next();
  ASSERT_EQ(form->Page(), 3);
  EXPECT_TRUE(form->ExtraPlayoffVisible);
  form->BestNr2 = form->BestNr3 = true;
  form->SetTwoPerGroup(true);
  EXPECT_FALSE(form->BestNr2);
  EXPECT_FALSE(form->BestNr2Enabled);
  EXPECT_TRUE(form->BestNr3Enabled);
  EXPECT_EQ(form->ExtraPlayoffCaption, "Create extra playoff for Nrs 3 and 4");
  form->SetExtraPlayoff(true);
  EXPECT_FALSE(form->BestNr3Enabled);
  form->SetTwoPerGroup(false);
  EXPECT_EQ(form->ExtraPlayoffCaption, "Create extra playoff for Nrs 2,3,4");
  EXPECT_FALSE(form->BestNr2Enabled);
  form->SetExtraPlayoff(false);
  EXPECT_TRUE(form->BestNr2Enabled);
}

TEST_F(DrawWizard, PagesForwardAndBack) {
  struct TCase {
    const char* Name;
    int32_t Code;
    std::vector<int32_t> Forward;  // the pages Next shows, up to the list page
    std::vector<int32_t> Back;     // and Back from there
  };
  const TCase cases[] = {
      {"elimination of 16 has a consolation page", 0, {4, 5, 6, 7}, {6, 5, 4, 0}},
      {"groups with elimination play-off", 2, {1, 3, 4, 6, 7}, {6, 4, 3, 1, 0}},
      // The links page is shown on the way forward but skipped on the way back.
      {"groups with round robin play-off", 3, {1, 3, 4, 6, 7}, {6, 4, 1, 0}},
      {"qualifying and main draw", 4, {2, 4, 6, 7}, {6, 4, 2, 0}},
      {"round robin with play-offs", 9, {1, 4, 6, 7}, {6, 4, 1, 0}},
      {"double elimination", 21, {4, 6, 7}, {6, 4, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto form = Open(sportBadminton);
    form->SelectStructure(IndexOfCode(*form, c.Code));
    std::vector<int32_t> pages;
    while (form->Page() != 7 && pages.size() < 8) {
      form->Next();
      pages.push_back(form->Page());
    }
    EXPECT_EQ(pages, c.Forward);
    EXPECT_EQ(form->PageInfo().NextCaption, "Finish");
    std::vector<int32_t> back;
    while (form->Page() != 0 && back.size() < 8) {
      form->Back();
      back.push_back(form->Page());
    }
    EXPECT_EQ(back, c.Back);
    EXPECT_FALSE(form->PageInfo().BackEnabled);
  }
}

TEST_F(DrawWizard, SmallEliminationSkipsTheConsolationPage) {
  const auto form = Open(0, 0, 3);
  ToMainPage(*form, 0);
  EXPECT_EQ(form->MainSizes[size_t(form->MainSizeIndex)].Value, 4);
  EXPECT_EQ(Texts(form->PlayOffs), QStringList({"<None>", "3-4"}));
  form->Next();
  EXPECT_EQ(form->Page(), 6);
  form->Back();
  EXPECT_EQ(form->Page(), 4);
  EXPECT_TRUE(UI.Messages.isEmpty());
  // Below 4 lines there is no play-off to choose.
  form->SetMainSizeIndex(IndexOfText(form->MainSizes, "2"));
  EXPECT_FALSE(form->PlayOffEnabled);
  EXPECT_EQ(form->PlayOffIndex, 0);
}

TEST_F(DrawWizard, MainPagePreselection) {
  struct TCase {
    const char* Name;
    int32_t Code;
    int32_t Entries;
    QString Size;
  };
  const TCase cases[] = {
      {"elimination: next power of two of the main stage's entries", 0, 12, "16"},
      {"elimination: at least 2", 0, 0, "2"},
      {"groups: next power of two of the number of groups", 2, 12, "8"},
      {"qualifying: the main stage without a qualifying stage", 8, 20, "32 > 16"},
      {"feed-in", 12, 12, "16"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto form = Open(0, 0, c.Entries);
    ToMainPage(*form, c.Code);
    ASSERT_GE(form->MainSizeIndex, 0);
    EXPECT_EQ(form->MainSizes[size_t(form->MainSizeIndex)].Text, c.Size);
  }
}

TEST_F(DrawWizard, ChecksKeepThePage) {
  const auto form = Open();
  ToMainPage(*form, 0);
  form->MainName = QStringLiteral("  ");
  form->Next();
  EXPECT_EQ(form->Page(), 4);
  form->MainName = QStringLiteral("Main");
  form->SetStageIndex(form->MainStageIndex, -1);
  form->Next();
  EXPECT_EQ(form->Page(), 4);
  form->SetStageIndex(form->MainStageIndex, 0);
  form->SetMainSizeIndex(IndexOfText(form->MainSizes, "16"));
  form->SetPlayOffIndex(IndexOfText(form->PlayOffs, "3-4, 5-8"));
  form->Next();
  ASSERT_EQ(form->Page(), 5);
  // A play-off of half the draw leaves no room for First Match.
  form->SetConsolation(TForm::ccFirstMatch);
  form->Next();
  EXPECT_EQ(form->Page(), 5);
  form->SetConsolation(TForm::ccFirstRound);
  form->Next();
  EXPECT_EQ(form->Page(), 6);
  form->FooterIndex = -1;
  form->Next();
  EXPECT_EQ(form->Page(), 6);
  EXPECT_EQ(UI.Messages,
            QStringList({"Error: Please enter a name for this draw",
                         "Error: Please select a stage for the main draw",
                         "Error: The combination of playoffsize and consolation you have selected is not "
                         "possible.",
                         "Error: Please select a footer"}));
}

TEST_F(DrawWizard, GroupAndPlayoffStageMustDiffer) {
  const auto form = Open();
  ToMainPage(*form, 2);
  // The group page chose the event's Main Draw stage; choosing it for the play-off too is refused.
  ASSERT_EQ(form->StageItems[size_t(form->GroupStageIndex)].Stage, Stage);
  form->SetStageIndex(form->MainStageIndex, form->GroupStageIndex);
  form->Next();
  EXPECT_EQ(form->Page(), 4);
  EXPECT_EQ(UI.Messages, QStringList({"Error: Your group stage and play-off stage cannot be the same."}));
  // Both new stages are fine.
  form->SetStageIndex(form->GroupStageIndex, 0);
  form->SetStageIndex(form->MainStageIndex, 0);
  form->Next();
  EXPECT_EQ(form->Page(), 6);
}

TEST_F(DrawWizard, QualifyingOfOrganisation31OffersTwoConsolations) {
  const auto form = Open(0, 31);
  ToMainPage(*form, 8);
  form->Next();
  ASSERT_EQ(form->Page(), 5);
  EXPECT_EQ(form->ConsolationEnabled, (std::array<bool, 6>{true, false, false, true, true, false}));
  form->SetConsolation(TForm::ccFullFeedIn);
  EXPECT_TRUE(form->LastFeedInEnabled);
  EXPECT_TRUE(form->ConsolationPlayOffEnabled);
  form->SetConsolation(TForm::ccNone);
  EXPECT_FALSE(form->ConsolationPlayOffEnabled);
}

TEST_F(DrawWizard, ListPageShowsEveryDraw) {
  const auto form = Open();
  ToMainPage(*form, 2);
  form->Back();  // to the links page
  form->SetExtraPlayoff(true);
  form->Next();
  form->SetStageIndex(form->GroupStageIndex, 0);
  form->SetStageIndex(form->MainStageIndex, 0);
  form->Next();
  form->Next();
  ASSERT_EQ(form->Page(), 7);
  // 8 groups of 3, one per group with extra play-offs for 2nd and 3rd: three main draws.
  ASSERT_EQ(form->DrawRows.size(), 11u);
  EXPECT_EQ(form->DrawRows[0].Name, "Group A");
  EXPECT_EQ(form->DrawRows[0].Size, "3");
  EXPECT_EQ(form->DrawRows[0].Stage, "<New Stage>");
  EXPECT_EQ(form->DrawRows[8].Name, "Position 01-08");
  EXPECT_EQ(form->DrawRows[10].Name, "Position 17-24");
  EXPECT_EQ(form->EventSettings.NumMainDraws, 3);
  EXPECT_EQ(form->EventSettings.Columns, 0);
}

TEST_F(DrawWizard, SeveralMainDrawsAreNamedByTheirPlaces) {
  // Round-robin play-offs per place: one per group size, named by the places they decide.
  auto form = Open();
  ToMainPage(*form, 3);
  ASSERT_TRUE(form->AddDrawsVisible);
  form->AddDraws = true;
  form->SetStageIndex(form->GroupStageIndex, 0);
  form->SetStageIndex(form->MainStageIndex, 0);
  form->Next();
  form->Next();
  ASSERT_EQ(form->Page(), 7);
  QStringList names;
  for (const TForm::TDrawRow& row : form->DrawRows)
    names << row.Name;
  EXPECT_EQ(names,
            QStringList({"Group A", "Group B", "Group C", "Position 1-3", "Position 4-6", "Position 7-9"}));

  // Organisation 126 calls two play-offs the main and the second draw.
  form = Open(0, 126);
  ToMainPage(*form, 2);
  form->Back();
  form->SetTwoPerGroup(true);
  form->SetExtraPlayoff(true);
  form->Next();
  form->SetStageIndex(form->GroupStageIndex, 0);
  form->SetStageIndex(form->MainStageIndex, 0);
  form->Next();
  form->Next();
  ASSERT_EQ(form->Page(), 7);
  ASSERT_EQ(form->EventSettings.NumMainDraws, 2);
  EXPECT_EQ(form->DrawRows[8].Name, "Main Draw");
  EXPECT_EQ(form->DrawRows[9].Name, "Second Draw");
  // Two per group: the play-off of 8 groups has 16 lines.
  EXPECT_EQ(form->DrawRows[8].Size, "16");
}

}  // namespace

namespace {

// The wizard driven to Finish on a real tournament file.
class DrawWizardFile : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    FTournament.SetSport(sportBadminton);
  }

  // Chooses the structure, takes every page's preselection and finishes; the draws of a new
  // event come out.
  TEvent* Finish(int32_t code, int32_t checkedColumn = -1) {
    TEvent* event = Event(QStringLiteral("E%1").arg(code).toLatin1().constData());
    TForm form(FTournament, FUI, FDM.get(), DefaultDrawColumnChoices());
    form.SetEvent(event);
    form.SelectStructure(IndexOfCode(form, code));
    int32_t lastProgress = -1;
    form.OnProgress = [&lastProgress](int32_t position, int32_t) { lastProgress = position; };
    for (int guard = 0; form.Page() != 7 && guard < 10; ++guard) {
      if (form.Page() == 6 && checkedColumn >= 0)
        form.Columns[size_t(checkedColumn)].Checked = true;
      form.Next();
    }
    EXPECT_EQ(form.Page(), 7);
    EXPECT_TRUE(form.Next());
    EXPECT_EQ(form.Page(), 8);
    EXPECT_FALSE(form.PageInfo().NextEnabled);
    EXPECT_FALSE(FDM->OnProgressUpdate) << "the progress callback goes with the wizard";
    return event;
  }

  static QStringList Dump(const TEvent* event) {
    QStringList out;
    for (const TDraw* draw : event->Draws())
      out << QStringLiteral("%1 type %2 size %3>%4 rounds %5 stage %6 matches %7 links %8 columns %9")
                 .arg(draw->Name)
                 .arg(draw->DrawType)
                 .arg(draw->DrawSize)
                 .arg(draw->DrawEndSize)
                 .arg(draw->DrawRounds)
                 .arg(draw->Stage() ? draw->Stage()->StageType : -1)
                 .arg(draw->Matches().Count())
                 .arg(draw->Links().Count())
                 .arg(draw->Columns);
    out.sort();
    return out;
  }

  TScriptedUserInterface FUI;
};

TEST_F(DrawWizardFile, FinishMakesEachStructureAndTheFileKeepsIt) {
  struct TCase {
    int32_t Code;
    QStringList Draws;  // "name type size>end", sorted
  };
  const TCase cases[] = {
      {0, {"E0 type 1 size 8>0"}},
      {1, {"E1 type 2 size 4>0"}},
      {3,
       {"E3 type 2 size 3>0", "Group A type 2 size 3>0", "Group B type 2 size 3>0",
        "Group C type 2 size 3>0"}},
      {4, {"E4 type 1 size 32>0", "Qualification type 6 size 32>4"}},
      {5, {"E5 type 4 size 4>0"}},
      {6, {"E6 type 3 size 8>0"}},
      {7, {"E7 type 5 size 16>0"}},
      {10, {"E10 type 7 size 16>0"}},
      {12, {"E12 type 10 size 16>0"}},
      {8, {"Qualification type 6 size 8>4"}},
      {9, {"E9 type 6 size 8>4", "Group A type 2 size 4>0", "Group B type 2 size 4>0"}},
      {19, {"E19 type 17 size 16>0"}},
      {21, {"E21 type 18 size 16>0"}},
  };
  std::map<int32_t, QStringList> made;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Code);
    TEvent* event = Finish(c.Code);
    QStringList shapes;
    for (const TDraw* draw : event->Draws()) {
      shapes << QStringLiteral("%1 type %2 size %3>%4")
                    .arg(draw->Name)
                    .arg(draw->DrawType)
                    .arg(draw->DrawSize)
                    .arg(draw->DrawEndSize);
      EXPECT_GT(draw->Matches().Count(), 0) << draw->Name.toStdString();
    }
    shapes.sort();
    EXPECT_EQ(shapes, c.Draws);
    made[event->ID()] = Dump(event);
  }
  ASSERT_EQ(Reopen(), 0);
  for (const auto& [id, dump] : made)
    EXPECT_EQ(Dump(FTournament.Events().ItemByID(id)), dump);
}

TEST_F(DrawWizardFile, AFailedFinishStaysOnTheProgressPage) {
  TEvent* event = Event("MS");
  TForm form(FTournament, FUI, FDM.get(), DefaultDrawColumnChoices());
  form.SetEvent(event);
  for (int guard = 0; form.Page() != 7 && guard < 10; ++guard)
    form.Next();
  ASSERT_EQ(form.Page(), 7);
  FDM->Close();
  EXPECT_ANY_THROW(form.Next());
  EXPECT_EQ(form.Page(), 8);
  EXPECT_FALSE(form.PageInfo().NextEnabled);
  EXPECT_FALSE(form.PageInfo().BackEnabled);
  EXPECT_FALSE(FDM->OnProgressUpdate);
  EXPECT_EQ(FUI.BusyDepth(), 0);
}

TEST_F(DrawWizardFile, CompassPlayoffOfOrganisation17) {
  FTournament.SetOrganization(17);
  TEvent* event = Finish(20);
  QStringList shapes;
  for (const TDraw* draw : event->Draws())
    shapes << QStringLiteral("%1 type %2 size %3").arg(draw->Name).arg(draw->DrawType).arg(draw->DrawSize);
  EXPECT_EQ(shapes.size(), 9);
  EXPECT_EQ(shapes.first(), "Group A type 2 size 3");
  EXPECT_EQ(shapes.last(), "E20 type 5 size 8");
}

TEST_F(DrawWizardFile, GroupsWithPlayoffAreLinkedAndDefaultsAreKept) {
  FDM->Settings().SetSettingInteger(QStringLiteral("GroupNames"), 2);
  TEvent* event = Finish(2, 0);
  const int32_t bit = DefaultDrawColumnChoices().front().Bit;
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("DefaultDrawColumns"), 0), bit);
  QStringList names;
  const TDraw* main = nullptr;
  for (const TDraw* draw : event->Draws()) {
    names << draw->Name;
    EXPECT_EQ(draw->Columns, bit);
    if (draw->DrawType == 1)
      main = draw;
  }
  EXPECT_EQ(names, QStringList({"Group 1", "Group 2", "Group 3", "Group 4", "Group 5", "Group 6", "Group 7",
                                "Group 8", "E2"}));
  ASSERT_NE(main, nullptr);
  // The eight group winners fill the eight lines of the play-off.
  int32_t linked = 0;
  for (int32_t line = 1; line <= main->DrawSize; ++line)
    if (const TMatch* position = main->EntryMatchByLineNr(line); position && position->Link())
      ++linked;
  EXPECT_EQ(linked, 8);
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("Link12"), 0), 1);
  EXPECT_TRUE(FDM->Settings().GetSettingBool(QStringLiteral("SetupLinks"), false));
  // The group stage and the play-off stage are numbered in order.
  ASSERT_GE(event->Stages().Count(), 2);
  EXPECT_LT(event->Stages()[0]->DisplayOrder, event->Stages()[1]->DisplayOrder);
}

}  // namespace
