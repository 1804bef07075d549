#include "draws/calculationform.h"
#include "draws/eventcalculationform.h"

#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/eventsettings.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <functional>

namespace {

// The template dialog as a script: what the person changes in it.
class TScriptedCalculationEditor final : public IEventCalculationEditor {
 public:
  void Edit(const QString& band, TEventSettings& settings) override {
    Bands << band;
    if (Change)
      Change(settings);
  }
  QStringList Bands;
  std::function<void(TEventSettings&)> Change;
};

class CalculationTest : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    Context->Edition = edJX;
  }

  TEvent* EventWithEntries(const char* name, int32_t entries) {
    TEvent* event = Event(name);
    TStage* stage = event->AddStageType(1);
    for (int32_t i = 0; i < entries; ++i) {
      TEntry* entry = Entry(event);
      TPlayer* player = FTournament.Players().Add();
      player->LastName = QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(i + 1);
      entry->SetPlayer1(player);
      entry->AddToStageType(stage->StageType)->Save();
    }
    return event;
  }

  TCalculationForm Form() { return TCalculationForm(FTournament, *FDM, FConfiguration, FUI, FEditor, 120); }

  static QString Figures(const TCalculationForm::TEventRow& row) {
    return QStringLiteral("%1 %2 %3/%4/%5=%6 %7")
        .arg(row.Incomplete)
        .arg(row.Teams)
        .arg(row.Qualification)
        .arg(row.MainDraw)
        .arg(row.Consolation)
        .arg(row.Total)
        .arg(row.Checked ? "ticked" : "-");
  }

  TScopedProgramContext Context;
  TMemorySecretStore FConfigSecrets;
  TConfiguration FConfiguration{FConfigSecrets};
  TScriptedUserInterface FUI;
  TScriptedCalculationEditor FEditor;
};

TEST(CalculationBands, EachCountFallsIntoItsBand) {
  const struct {
    int32_t Entries;
    int32_t Band;
  } cases[] = {{0, 0},  {1, 0},  {4, 0},  {5, 1},  {6, 1},  {7, 2},   {8, 2},   {9, 3},   {16, 3},
               {17, 4}, {32, 4}, {33, 5}, {64, 5}, {65, 6}, {128, 6}, {129, 7}, {256, 7}, {257, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entries);
    EXPECT_EQ(TCalculationForm::BandOf(c.Entries), c.Band);
  }
  EXPECT_EQ(TCalculationForm::BandCaption(0), "2-4");
  EXPECT_EQ(TCalculationForm::BandCaption(7), "129-256");
}

TEST_F(CalculationTest, RowsTickTheEventsThatCanBeMadeAndTotalEveryRow) {
  FConfiguration.Event4 = QStringLiteral("2,4,0,0,0,0,0,0");    // round robin of four
  FConfiguration.Event16 = QStringLiteral("1,16,1,0,0,0,0,0");  // elimination, first-round consolation
  EventWithEntries("Single", 1);
  EventWithEntries("Three", 3);
  EventWithEntries("Ten", 10);
  TCalculationForm form = Form();
  EXPECT_EQ(form.Page, 1);
  EXPECT_TRUE(form.Subtitle.endsWith("Your tournament capacity is 120."));
  ASSERT_EQ(form.EventRows.size(), 4u);
  EXPECT_EQ(form.EventRows[0].Caption, "Total");
  EXPECT_EQ(form.SettingsRows[0].Entries, "2-4");
  EXPECT_EQ(form.SettingsRows[0].Type, "Round Robin");
  EXPECT_EQ(form.SettingsRows[3].Consolation, "First Round");
  // One entry still takes the "2-4" template for its figures, but is not ticked.
  EXPECT_EQ(Figures(form.EventRows[1]), "0 1 0/0/0=0 -");
  EXPECT_EQ(Figures(form.EventRows[2]), "0 3 0/3/0=3 ticked");
  // Ten in a draw of sixteen: nine matches, and a first-round consolation of 8 - 6 - 1.
  EXPECT_EQ(Figures(form.EventRows[3]), "0 10 0/9/1=10 ticked");
  EXPECT_EQ(Figures(form.EventRows[0]), "0 14 0/12/1=13 -");
}

TEST_F(CalculationTest, ATemplateChangeIsStoredAndRecountsItsBandAndTheTotals) {
  EventWithEntries("Three", 3);
  EventWithEntries("Ten", 10);
  TCalculationForm form = Form();
  const int32_t tenBefore = form.EventRows[2].Total;
  FEditor.Change = [](TEventSettings& settings) {
    settings.MainDrawType = 2;
    settings.MainDrawSize = 4;
  };
  form.EditTemplate(0);
  EXPECT_EQ(FEditor.Bands, QStringList{"2-4"});
  EXPECT_EQ(FConfiguration.Event4, form.Templates[0].CommaText());
  EXPECT_TRUE(FConfiguration.Event4.startsWith("2,4,"));
  EXPECT_EQ(form.SettingsRows[0].Type, "Round Robin");
  EXPECT_EQ(form.EventRows[1].MainDraw, 3);  // three play each other once
  EXPECT_EQ(form.EventRows[2].Total, tenBefore);
  EXPECT_EQ(form.EventRows[0].Total, 3 + tenBefore);

  form.EditTemplate(-1);
  EXPECT_EQ(FUI.Messages, QStringList{"Information: Please select an item"});
}

TEST_F(CalculationTest, ABandBeyondTheLastHasNoTemplateAndIsNeverMade) {
  TEvent* big = EventWithEntries("Big", 257);
  TCalculationForm form = Form();
  EXPECT_EQ(form.TemplateOf(big), nullptr);
  EXPECT_EQ(Figures(form.EventRows[1]), "0 257 0/0/0=0 ticked");
  FUI.ExpectYesNo(QStringLiteral("create all the draws"), true);
  EXPECT_TRUE(form.Create());
  EXPECT_EQ(big->Draws().Count(), 0);
  EXPECT_TRUE(form.ProgressRows.empty());
}

TEST_F(CalculationTest, CreateMakesTheTickedEventsAndASecondWizardRefusesThem) {
  FConfiguration.Event4 = QStringLiteral("1,4,0,0,0,0,0,0");
  FConfiguration.Event16 = QStringLiteral("1,16,0,0,0,1,2,4");  // two knock-out qualifications of four
  TEvent* three = EventWithEntries("Three", 3);
  TEvent* ten = EventWithEntries("Ten", 10);
  TEvent* single = EventWithEntries("Single", 1);
  {
    TCalculationForm form = Form();
    FUI.ExpectYesNo(QStringLiteral("create all the draws"), false);
    EXPECT_FALSE(form.Create());
    EXPECT_EQ(three->Draws().Count(), 0);

    int32_t progressCalls = 0;
    form.OnProgress = [&] { ++progressCalls; };
    FUI.ExpectYesNo(QStringLiteral("Are you sure you want to continue?"), true);
    EXPECT_TRUE(form.Create());
    EXPECT_EQ(form.Page, 2);
    EXPECT_GT(progressCalls, 0);
    EXPECT_FALSE(FDM->OnProgressUpdate);
    ASSERT_EQ(form.ProgressRows.size(), 2u);
    EXPECT_EQ(form.ProgressRows[0].Text, "Creating Three");
    EXPECT_EQ(form.ProgressRows[1].ImageIndex, TCalculationForm::ImageCreated);
    EXPECT_EQ(form.Templates[3].QualificationName, "Qualification");
    EXPECT_EQ(form.Templates[0].QualificationName, "Group");
  }
  EXPECT_EQ(three->Draws().Count(), 1);
  EXPECT_EQ(ten->Draws().Count(), 3);  // two qualifications and the main draw
  EXPECT_EQ(single->Draws().Count(), 0);

  TCalculationForm again = Form();
  EXPECT_FALSE(again.EventRows[1].Checked);
  again.CheckItem(1, true);
  EXPECT_FALSE(again.EventRows[1].Checked);
  EXPECT_EQ(FUI.Messages, QStringList{"Information: This event already has draws."});
  again.CheckItem(0, true);
  EXPECT_FALSE(again.EventRows[0].Checked);
  again.CheckItem(3, true);  // a single entry may be ticked by hand
  EXPECT_TRUE(again.EventRows[3].Checked);
  again.CheckNone();
  again.CheckAll();
  for (const auto& row : again.EventRows)
    EXPECT_FALSE(row.Checked) << row.Caption.toStdString();

  const int64_t draws = Count("select count(*) from draw");
  EXPECT_EQ(draws, 4);
  const int32_t tenID = ten->ID();
  ASSERT_EQ(Reopen(), 0);
  EXPECT_EQ(FTournament.Events().ItemByID(tenID)->Draws().Count(), 3);
}

TEST_F(CalculationTest, ADrawThatCannotBeWrittenStopsTheRunAndReleasesTheProgressHook) {
  EventWithEntries("Three", 3);
  EventWithEntries("Four", 4);
  TCalculationForm form = Form();
  FDM->Connection().exec("PRAGMA query_only = ON");
  FUI.ExpectYesNo(QStringLiteral("create all the draws"), true);
  EXPECT_ANY_THROW(form.Create());
  FDM->Connection().exec("PRAGMA query_only = OFF");
  EXPECT_FALSE(FDM->OnProgressUpdate);
  // The run stopped at the first event: its row never got its finished picture.
  ASSERT_EQ(form.ProgressRows.size(), 1u);
  EXPECT_EQ(form.ProgressRows[0].ImageIndex, TCalculationForm::ImageCreating);
  EXPECT_EQ(Count("select count(*) from draw"), 0);
}

TEST(EventCalculationProperties, ChoicesFollowTheTypes) {
  TEventCalculationPropertiesForm form;
  EXPECT_EQ(form.MainDrawSizeItems[form.SelectedMainDrawSize], "32");
  EXPECT_FALSE(form.QualificationEnabled);
  EXPECT_EQ(form.QualificationSizeItems, QStringList{"0"});

  TEventSettings settings;
  form.SetEventSettings(&settings);
  form.SelectConsolation(5);  // Triple Plate
  EXPECT_FALSE(form.ConsolationPlayoffEnabled);
  form.SelectConsolation(1);
  form.SelectedConsolationPlayoff = 1;
  EXPECT_TRUE(form.ConsolationPlayoffEnabled);
  form.SelectConsolation(5);
  EXPECT_EQ(form.SelectedConsolationPlayoff, 0);

  form.SelectConsolation(1);
  form.SelectedPlayoff = 1;
  form.SelectedConsolationPlayoff = 1;
  form.SelectMainDrawType(1);  // Round Robin
  EXPECT_FALSE(form.ConsolationEnabled);
  EXPECT_FALSE(form.PlayoffEnabled);
  EXPECT_EQ(form.SelectedConsolation, 0);
  EXPECT_EQ(form.SelectedPlayoff, 0);
  EXPECT_EQ(form.SelectedConsolationPlayoff, 0);
  EXPECT_EQ(form.MainDrawSizeItems.size(), 31);
  EXPECT_EQ(form.MainDrawSizeItems[form.SelectedMainDrawSize], "4");

  form.SelectMainDrawType(2);  // Monrad: no size chosen, saved as 32
  EXPECT_EQ(form.SelectedMainDrawSize, -1);
  form.SelectQualificationType(2);
  EXPECT_TRUE(form.QualificationEnabled);
  EXPECT_EQ(form.QualificationCount, 4);
  EXPECT_EQ(form.QualificationSizeItems.size(), 19);
  form.SaveSettings();
  EXPECT_EQ(settings.MainDrawType, 3);
  EXPECT_EQ(settings.MainDrawSize, 32);
  EXPECT_EQ(settings.QualificationType, 2);
  EXPECT_EQ(settings.QualificationSize, 4);
  EXPECT_EQ(settings.NumQualifications, 4);

  settings.SetCommaText(QStringLiteral("1,64,3,4,4,1,6,16"));
  TEventCalculationPropertiesForm shown;
  shown.SetEventSettings(&settings);
  shown.SetEventSettings(&settings);
  shown.SaveSettings();
  EXPECT_EQ(settings.CommaText(), QStringLiteral("1,64,3,4,4,1,6,16"));
  EXPECT_TRUE(shown.ConsolationPlayoffEnabled);
}

}  // namespace
