#include "controls/korvellistview.h"
#include "model/events/stage.h"
#include "model/information/tournamentinformation.h"
#include "model/money/eventprizemoney.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/availability.h"
#include "setup/eventpropertiesform.h"
#include "setup/frmeventproperties.h"
#include "setup/qordrawsetup.h"
#include "tests/setup/qorpropertiesfixture.h"

#include <SQLiteCpp/Database.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Events of a tournament file with two days, and the event dialog's form over them.
class EventPropertiesTest : public QorPropertiesTest {
 protected:
  void SetUp() override {
    QorPropertiesTest::SetUp();
    UseEdition(edJX);
    Dialogs.Present = {TSetupDialog::StageProperties, TSetupDialog::EventPrizeMoneyProperties,
                       TSetupDialog::SelectEvent};
    Day(2025, 6, 7);
    Day(2025, 6, 8);
    Tournament.OnSaveTournamentLog = [this](int32_t group, int32_t action, const QString& log, int32_t) {
      Logs << QStringLiteral("%1/%2 %3").arg(group).arg(action).arg(log);
    };
  }
  std::unique_ptr<TEventPropertiesForm> Form(TEvent* event, std::vector<TEvent*> walk = {}) {
    auto form = std::make_unique<TEventPropertiesForm>(
        TEventPropertiesContext{Tournament, Settings(), UI, Dialogs, EncodeDate(2025, 3, 1)});
    form->SetWalk(std::move(walk));
    form->SetEvent(event);
    return form;
  }
  static QStringList StageNames(const TEventPropertiesForm& form) {
    QStringList names;
    for (const auto& row : form.StageRows)
      names << row.Name + u'/' + row.Type;
    return names;
  }
  int StoredRows(const char* table, const std::string& where = "1") {
    SQLite::Statement count(DM.Connection(), std::string("SELECT COUNT(*) FROM ") + table + " WHERE " + where);
    count.executeStep();
    return count.getColumn(0).getInt();
  }
  // A quarter hour of one day marked not available (column 1 is 07:00 at 15 minutes).
  static void MarkQuarter(TEventPropertiesForm& form, int32_t column, int32_t dayRow) {
    form.SetZoom(15);
    form.Grid.Selection = TRect{column, dayRow, column, dayRow};
    form.Grid.Availability_Off();
  }
  QStringList Logs;
};

TEST_F(EventPropertiesTest, ChecksInOrderAndNothingIsWrittenOnAFailure) {
  struct TCase {
    const char* Name;
    int32_t Organization;
    const char* EventName;
    const char* Fee;
    int32_t MinAge, MaxAge;
    QString Message;
  };
  const QString enterName = QStringLiteral("Please enter an event name");
  const QString invalid = QStringLiteral("Invalid amount entered");
  const QString ages = QStringLiteral("The minimum age must be lower as the maximum age.");
  for (const TCase& c : {
           TCase{"blank name", 0, " \t ", "", 14, 12, enterName},
           TCase{"empty fee", 0, "MS", "", 0, 0, invalid},
           TCase{"negative fee", 0, "MS", "-1", 0, 0, invalid},
           TCase{"letters as fee", 0, "MS", "ten", 0, 0, invalid},
           TCase{"fee 0", 0, "MS", "0", 0, 0, QString()},
           TCase{"ages 12 and no maximum", 0, "MS", "12.50", 12, 0, QString()},
           TCase{"ages 12 and 12", 0, "MS", "0", 12, 12, QString()},
           TCase{"ages 14 and 12", 0, "MS", "0", 14, 12, ages},
           TCase{"organization 72 without a grading", 72, "MS", "0", 0, 0,
                 QStringLiteral("Please set a grading for this event.")},
       }) {
    Use(sportTennis, c.Organization);
    TEvent* event = NewEvent("Before");
    auto form = Form(event);
    form->Name.Text = QString::fromLatin1(c.EventName);
    form->Fee.Text = QString::fromLatin1(c.Fee);
    form->MinAge.SetValue(c.MinAge);
    form->MaxAge.SetValue(c.MaxAge);
    if (c.Organization == 72)
      form->Grading.Grading.ItemIndex = 0;  // "<None>"
    const TApplyResult result = form->Apply();
    EXPECT_EQ(result.Message, c.Message) << c.Name;
    EXPECT_EQ(event->Name, c.Message.isEmpty() ? QStringLiteral("MS") : QStringLiteral("Before")) << c.Name;
    EXPECT_EQ(event->MinAge, c.Message.isEmpty() ? c.MinAge : 0) << c.Name;
  }
}

TEST_F(EventPropertiesTest, TrimsTheNameKeepsDatesAndAnUnlistedLevel) {
  TPlayerLevel* listed = Tournament.PlayerLevels().Add();
  listed->Name = QStringLiteral("A");
  listed->SetLevelType(1);
  TPlayerLevel* other = Tournament.PlayerLevels().Add();
  other->Name = QStringLiteral("Veterans");
  other->SetLevelType(3);
  TEvent* event = NewEvent("MS");
  event->MaxLevel = other;
  event->StartDate = EncodeDate(2025, 6, 8) + EncodeTime(14, 30, 0, 0);
  auto form = Form(event);
  EXPECT_EQ(form->Level.Count(), 2) << "<None> and the level of type 1";
  EXPECT_FALSE(form->Level.HasSelection());
  EXPECT_TRUE(form->UseStartDate.Checked);
  EXPECT_FALSE(form->UseEndDate.Checked);
  EXPECT_EQ(form->EndDate.Date, EncodeDate(2025, 6, 8)) << "the last day";
  EXPECT_FALSE(form->EndDate.Enabled);
  form->Name.Text = QStringLiteral("  Men's Singles \r\n");
  ASSERT_TRUE(form->Apply());
  EXPECT_EQ(event->Name, QStringLiteral("Men's Singles"));
  EXPECT_EQ(event->MaxLevel, other);
  EXPECT_EQ(event->StartDate, EncodeDate(2025, 6, 8)) << "the time cut off";
  EXPECT_EQ(event->EndDate, 0);
  // Ticking the end date shows the tournament's last day.
  form->UseEndDate.Checked = true;
  form->UseEndDateClick();
  EXPECT_TRUE(form->EndDate.Enabled);
  ASSERT_TRUE(form->Apply());
  EXPECT_EQ(event->EndDate, EncodeDate(2025, 6, 8));
}

TEST_F(EventPropertiesTest, PreviousAndNextApplyThenWalkAndStayAtTheEnds) {
  TEvent* ms = NewEvent("MS");
  TEvent* ws = NewEvent("WS", 2);
  auto form = Form(ws, {ms, ws});
  form->Fee.Text = QStringLiteral("5");
  ASSERT_TRUE(form->Next());
  EXPECT_EQ(form->Event(), ws) << "Next on the last row stays";
  EXPECT_EQ(ws->Fee, Currency::FromInt(5));
  form->Name.Text.clear();
  EXPECT_FALSE(form->Previous());
  EXPECT_EQ(form->Event(), ws) << "a failed apply does not move";
  form->Name.Text = QStringLiteral("WS");
  ASSERT_TRUE(form->Previous());
  EXPECT_EQ(form->Event(), ms);
  EXPECT_EQ(form->Name.Text, QStringLiteral("MS"));
  ASSERT_TRUE(form->Previous());
  EXPECT_EQ(form->Event(), ms);
}

TEST_F(EventPropertiesTest, EachApplyAfterAChangeLogsAgainstTheLoadedDescription) {
  TEvent* event = NewEvent("MS");
  const QString loaded = event->PropertiesLog();
  auto form = Form(event);
  ASSERT_TRUE(form->Apply());
  EXPECT_TRUE(Logs.isEmpty()) << "nothing changed";
  form->MinAge.SetValue(10);
  ASSERT_TRUE(form->Apply());
  form->MinAge.SetValue(11);
  ASSERT_TRUE(form->Apply());
  ASSERT_EQ(Logs.size(), 2);
  for (const QString& log : Logs) {
    EXPECT_TRUE(log.startsWith(QStringLiteral("9/20 EDIT Event"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Prev Properties:") + loaded)) << log.toStdString();
  }
  EXPECT_TRUE(Logs[1].contains(QStringLiteral("Properties:") + event->PropertiesLog()));
}

TEST_F(EventPropertiesTest, BlockEditLocksTheIdentityAndIsNeverLifted) {
  Use(sportTennis, 104);
  TEvent* linked = NewEvent("MS");
  TTournamentInformation* information = Tournament.TournamentInformations().Add();
  linked->SetTournamentInformation(information);
  TEvent* free = NewEvent("WS", 2);
  auto form = Form(linked, {linked, free});
  EXPECT_TRUE(form->BlockEdit());
  EXPECT_FALSE(form->Name.Enabled);
  EXPECT_FALSE(form->Gender.Enabled);
  EXPECT_FALSE(form->MaxAge.Enabled);
  EXPECT_TRUE(form->SeparateSeeding.Enabled) << "stays editable for this organization";
  ASSERT_TRUE(form->Next());
  EXPECT_EQ(form->Event(), free);
  EXPECT_FALSE(form->Name.Enabled) << "still locked";
  form->SetBlockEdit(false);
  EXPECT_FALSE(form->Type.Enabled);
  linked->SetTournamentInformation(nullptr);

  // A tournament made from the national database locks every event and says why.
  Use(sportTennis, 0);
  Settings().SetSettingString(QStringLiteral("LTASiebelID"), QStringLiteral("S-1"));
  auto locked = Form(free);
  EXPECT_TRUE(locked->BlockEdit());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Information: This tournament has been created")));
}

TEST_F(EventPropertiesTest, TheUnlockKeyOpensTheDatesOfOrganization17) {
  Use(sportTennis, 17);
  TEvent* event = NewEvent("MS");
  event->EntryEndDate = EncodeDate(2025, 5, 30) + EncodeTime(18, 45, 0, 0);
  auto form = Form(event);
  EXPECT_TRUE(form->DatesPage.Visible);
  EXPECT_FALSE(form->DatesPage.Enabled);
  EXPECT_FALSE(form->UseStartDate.Visible);
  EXPECT_EQ(form->EntryEndTime.Text, QStringLiteral("18:45"));
  EXPECT_EQ(form->EntryStartTime.Text, QStringLiteral("00:00"));
  form->ToggleLocked();
  EXPECT_TRUE(form->DatesPage.Enabled);
  form->EntryEndTime.Text = QStringLiteral("20:15");
  form->EntryRestrictions.SelectCode(2);
  ASSERT_TRUE(form->Apply());
  EXPECT_EQ(event->EntryEndDate, EncodeDate(2025, 5, 30) + EncodeTime(20, 15, 0, 0));
  EXPECT_EQ(event->StartDate, EncodeDate(2025, 6, 7)) << "the pickers are written whatever the boxes";
  EXPECT_EQ(event->LTAEntryRestrictions, 2);
  form->ToggleLocked();
  EXPECT_FALSE(form->DatesPage.Enabled);
}

TEST_F(EventPropertiesTest, StagesAreAddedDeletedAndMovedAtOnce) {
  TEvent* event = NewEvent("MS");
  auto form = Form(event);
  const QStringList standard = {"Main Draw/Main Draw", "Alternates/Alternates", "Exclude/Exclude"};
  EXPECT_EQ(StageNames(*form), standard);

  // Cancel removes the added stage again.
  Dialogs.OnEditStage = [](TStage*) { return false; };
  form->AddStage();
  EXPECT_EQ(StageNames(*form), standard);
  EXPECT_EQ(event->Stages().Count(), 3);

  // A qualifying is listed below the main draw.
  Dialogs.OnEditStage = [](TStage* stage) {
    stage->Name = QStringLiteral("Qualifying");
    stage->StageType = 2;
    stage->Save();
    return true;
  };
  form->AddStage();
  EXPECT_EQ(StageNames(*form), (QStringList{"Main Draw/Main Draw", "Qualifying/Qualifying", "Alternates/Alternates",
                                            "Exclude/Exclude"}));
  EXPECT_EQ(form->SelectedStage, 1);

  struct TCase {
    const char* Name;
    int32_t Row;
    QString Message;
  };
  for (const TCase& c : {TCase{"the only main draw", 0, "Error: This is a standard stage and it cannot be deleted."},
                         TCase{"alternates", 2, "Error: This is a standard stage and it cannot be deleted."},
                         TCase{"exclude", 3, "Error: This is a standard stage and it cannot be deleted."}}) {
    form->SelectedStage = c.Row;
    form->DeleteStage();
    EXPECT_EQ(UI.Messages, QStringList{c.Message}) << c.Name;
    UI.Messages.clear();
  }
  // Moving the qualifying onto the alternates is refused by the stage list.
  form->SelectedStage = 1;
  form->MoveStageDown();
  EXPECT_EQ(StageNames(*form)[1], QStringLiteral("Qualifying/Qualifying"));
  EXPECT_EQ(form->SelectedStage, 1);
  form->MoveStageUp();
  EXPECT_EQ(StageNames(*form)[0], QStringLiteral("Qualifying/Qualifying"));
  EXPECT_EQ(form->SelectedStage, 0);

  UI.ExpectYesNo(QStringLiteral("delete stage Qualifying?"), true);
  form->DeleteStage();
  EXPECT_EQ(StageNames(*form), standard);
  EXPECT_EQ(StoredRows("stage", "event = " + std::to_string(event->ID())), 3);
}

TEST_F(EventPropertiesTest, AvailabilityIsWrittenByApplyOnly) {
  TEvent* event = NewEvent("MS");
  TEvent* other = NewEvent("WS", 2);
  struct TCase {
    const char* Name;
    std::function<void(TEventPropertiesForm&)> Edit;
    bool Apply;
    int32_t Records;
  };
  for (const TCase& c : std::vector<TCase>{
           {"one quarter, then Cancel", [](TEventPropertiesForm& f) { MarkQuarter(f, 5, 1); }, false, 0},
           {"one quarter", [](TEventPropertiesForm& f) { MarkQuarter(f, 5, 1); }, true, 1},
           {"copy from itself", [](TEventPropertiesForm& f) { f.CopyFrom(); }, true, 1},
           {"the day cleared",
            [](TEventPropertiesForm& f) {
              f.Grid.Selection = TRect{0, 1, 0, 1};
              f.Grid.Availability_On();
            },
            true, 0},
           {"copy from another, then Cancel", [](TEventPropertiesForm& f) { f.CopyFrom(); }, false, 0},
       }) {
    Dialogs.SelectEventAnswer = QString::fromLatin1(c.Name).contains(QStringLiteral("another")) ? other : event;
    auto form = Form(event);
    c.Edit(*form);
    if (c.Apply) {
      ASSERT_TRUE(form->Apply()) << c.Name;
    }
    EXPECT_EQ(event->Availability().Count(), c.Records) << c.Name;
    EXPECT_EQ(StoredRows("availability", "objecttype = 4"), c.Records + other->Availability().Count()) << c.Name;
    if (c.Records == 1) {
      EXPECT_EQ(DateOf(event->Availability()[0]->Date), EncodeDate(2025, 6, 7));
    }
  }
}

TEST_F(EventPropertiesTest, PrizeMoneyRowsAreSortedAndChangedAtOnce) {
  Use(sportTennis, 31);
  TEvent* event = NewEvent("MS");
  auto row = [&](int32_t first, int32_t last, int64_t units) {
    TEventPrizeMoney* prize = Tournament.EventPrizeMoneys().Add();
    prize->SetEvent(event);
    prize->Position1 = first;
    prize->Position2 = last;
    prize->Amount = Currency::FromInt(units);
    prize->Save();
  };
  row(3, 4, 100);
  row(1, 0, 500);
  row(2, 0, 250);
  auto form = Form(event);
  EXPECT_TRUE(form->PrizeMoneyPage.Visible);
  QStringList positions;
  for (const auto& prize : form->PrizeRows)
    positions << prize.Position;
  EXPECT_EQ(positions, (QStringList{"1", "2", "3/4"}));

  Dialogs.OnEditPrizeMoney = [](TEventPrizeMoney*) { return false; };
  form->AddPrizeMoney();
  EXPECT_EQ(form->PrizeRows.size(), 3u) << "cancelled: no new row";
  Dialogs.OnEditPrizeMoney = [](TEventPrizeMoney* prize) {
    prize->Position1 = 5;
    prize->Amount = Currency::FromInt(50);
    prize->Save();
    return true;
  };
  form->AddPrizeMoney();
  ASSERT_EQ(form->PrizeRows.size(), 4u);
  EXPECT_EQ(form->SelectedPrize, 3);
  form->SelectedPrize = 0;
  form->DeletePrizeMoney();
  EXPECT_EQ(form->PrizeRows.size(), 3u);
  EXPECT_EQ(StoredRows("eventprizemoney"), 3) << "deleted at once, without Apply";
}

// What the file keeps of an event, its stages, availability and prize money, one item a line.
QStringList EventText(TTournament& tournament, const QString& name) {
  QStringList lines;
  TEvent* event = tournament.Events().ItemByName(name);
  if (!event)
    return lines;
  lines << QStringLiteral("%1 g%2 t%3 ages %4-%5 fee %6 seeding %7 start %8")
               .arg(event->Name)
               .arg(event->Gender)
               .arg(event->EventType)
               .arg(event->MinAge)
               .arg(event->MaxAge)
               .arg(event->Fee.ToString(4))
               .arg(event->SeparateSeeding())
               .arg(event->StartDate);
  event->Stages().Sort();
  for (const TStage* stage : event->Stages())
    lines << QStringLiteral("stage %1 %2 %3").arg(stage->Name).arg(stage->StageType).arg(stage->DisplayOrder);
  for (const TAvailability* record : event->Availability())
    lines << QStringLiteral("availability %1 %2").arg(record->Date).arg(InAvailabilityBits(record->AvailabilityBits, 32));
  event->EventPrizeMoneys().Sort();
  for (const TEventPrizeMoney* prize : event->EventPrizeMoneys())
    lines << QStringLiteral("prize %1 %2").arg(prize->PositionAsString(), prize->Amount.ToString(4));
  return lines;
}

TEST_F(EventPropertiesTest, AnEventEditedInTheDialogIsTheSameAfterReopening) {
  Use(sportTennis, 31);
  TEvent* event = NewEvent("MS");
  auto form = Form(event);
  form->Name.Text = QStringLiteral("Men's Singles 35+");
  form->Gender.SelectCode(4);
  form->MinAge.SetValue(35);
  form->Fee.Text = QStringLiteral("12.75");
  form->SeparateSeeding.Checked = true;
  form->UseStartDate.Checked = true;
  form->UseStartDateClick();
  Dialogs.OnEditStage = [](TStage* stage) {
    stage->Name = QStringLiteral("Consolation");
    stage->StageType = 5;
    stage->Save();
    return true;
  };
  form->AddStage();
  Dialogs.OnEditPrizeMoney = [](TEventPrizeMoney* prize) {
    prize->Position1 = 3;
    prize->Position2 = 4;
    prize->Amount = Currency::FromRaw(123456);
    prize->Save();
    return true;
  };
  form->AddPrizeMoney();
  MarkQuarter(*form, 5, 2);
  ASSERT_TRUE(form->Apply());
  event->Stages().CheckDisplayOrder();  // as the opener does after OK
  const QStringList before = EventText(Tournament, QStringLiteral("Men's Singles 35+"));
  ASSERT_EQ(before.size(), 7) << before.join(u'\n').toStdString();
  DM.Close();

  TTournament reopened;
  TDM dm(&Secrets);
  dm.Open(FFileName);
  ASSERT_EQ(dm.LoadTournament(reopened), 0);
  EXPECT_EQ(EventText(reopened, QStringLiteral("Men's Singles 35+")), before);
  dm.Close();
}

TEST_F(EventPropertiesTest, DialogShowsThePagesOfTheOrganizationAndOkCloses) {
  Use(sportTennis, 31);
  TEvent* event = NewEvent("MS");
  TfrmEventProperties dialog({Tournament, Settings(), UI, Dialogs, EncodeDate(2025, 3, 1)});
  dialog.SetEvent(event);
  dialog.show();
  EXPECT_TRUE(dialog.PageControl1->isTabVisible(TEventPropertiesForm::epPrizeMoney));
  EXPECT_TRUE(dialog.PageControl1->isTabVisible(TEventPropertiesForm::epAvailability));
  EXPECT_FALSE(dialog.PageControl1->isTabVisible(TEventPropertiesForm::epDraws));
  EXPECT_FALSE(dialog.PageControl1->isTabVisible(TEventPropertiesForm::epDates));
  EXPECT_EQ(dialog.lvStages->ItemCount(), 3);
  if (!qEnvironmentVariableIsEmpty("JX_GRAB"))
    for (int page = 0; page < dialog.PageControl1->count(); ++page) {
      dialog.PageControl1->setCurrentIndex(page);
      dialog.grab().save(qEnvironmentVariable("JX_GRAB") + QString::number(page) + QStringLiteral(".png"));
    }
  dialog.PageControl1->setCurrentIndex(0);
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edtName"));
  name->setText(QStringLiteral(" Open "));
  emit name->textEdited(name->text());
  QTest::keyClick(name, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(event->Name, QStringLiteral("Open"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

TEST_F(EventPropertiesTest, TheFederationEditionsHostTheDrawSetUp) {
  UseEdition(edDEZURA);
  TEvent* event = NewEvent("MS");
  auto form = Form(event);
  EXPECT_FALSE(form->Name.Enabled);
  EXPECT_FALSE(form->Gender.Enabled);
  EXPECT_FALSE(form->Level.Visible);
  EXPECT_FALSE(form->Fee.Visible);
  EXPECT_FALSE(form->AvailabilityPage.Visible);
  EXPECT_TRUE(form->Draws->Page.Visible);
  EXPECT_EQ(form->SeparateSeeding.Caption, QStringLiteral("Qual. Event:"));
  form->Draws->MainSize.SelectCode(64);
  ASSERT_TRUE(form->Draws->MainSize.HasSelection());
  form->Draws->MainSizeChanged();
  ASSERT_TRUE(form->Apply());
  EXPECT_EQ(event->MainDrawSize, 64);
  EXPECT_EQ(event->MainMaxEntries, 64);
}

}  // namespace
