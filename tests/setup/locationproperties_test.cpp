#include "setup/courtpropertiesform.h"
#include "setup/frmlocationproperties.h"
#include "setup/locationpropertiesform.h"
#include "tests/setup/propertiesfixture.h"
#include "tests/support/tournamentbuilder.h"

#include "controls/korvellistview.h"
#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/venue/tournamenttime.h"
#include "model/vocabulary/vocabulary.h"

#include <SQLiteCpp/Database.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// A location with four courts on a tournament file with two days of three slots.
class LocationPropertiesTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    Dialogs.Present = {TSetupDialog::CourtProperties, TSetupDialog::CreateCourts, TSetupDialog::CopyDays};
    Tournament.TournamentDays().SetNrOfTimesPerDay(3);
    Saturday = Day(2025, 6, 7, {"09:00", "10:00", "11:00"});
    Sunday = Day(2025, 6, 8, {"09:30", "10:30"});
    Park = Tournament.Locations().Add();
    Park->Name = QStringLiteral("Park");
    Park->Save();
    for (const char* name : {"1", "2", "3", "4"})
      Court(name);
  }
  TCourt* Court(const char* name) {
    TCourt* court = Tournament.Courts().Add();
    court->SetLocation(Park);
    court->Name = QString::fromLatin1(name);
    court->SortOrder = Park->Courts().Count();
    court->Save();
    return court;
  }
  std::unique_ptr<TLocationPropertiesForm> Form(const TDayTimesWorkingCopy* timeGrid = nullptr) {
    auto form = std::make_unique<TLocationPropertiesForm>(
        TLocationPropertiesContext{Tournament, DM, UI, Dialogs, timeGrid});
    form->SetLocation(Park);
    return form;
  }
  static QStringList Row(const TLocationPropertiesForm& form, int32_t row) {
    QStringList cells;
    for (int32_t column = 1; column <= form.Slots(); ++column)
      cells << form.Cell(column, row);
    return cells;
  }
  static QStringList CourtNames(const TLocationPropertiesForm& form) {
    QStringList names;
    for (const TLocationPropertiesForm::TCourtRow& row : form.Courts)
      names << row.Captions.join(u'/');
    return names;
  }
  // The time table as the file holds it for the location: "day index courts" per row.
  QStringList StoredCapacity() {
    QStringList rows;
    SQLite::Statement query(DM.Connection(),
                            "SELECT tournamentday, indexnr, courts FROM tournamenttime WHERE location = @l "
                            "ORDER BY tournamentday, indexnr");
    query.bind("@l", Park->ID());
    while (query.executeStep())
      rows << QStringLiteral("%1 %2 %3")
                  .arg(int(query.getColumn(0).getDouble()) - int(EncodeDate(2025, 6, 7)))
                  .arg(query.getColumn(1).getInt())
                  .arg(query.getColumn(2).getInt());
    return rows;
  }

  TTournamentDay* Saturday = nullptr;
  TTournamentDay* Sunday = nullptr;
  TLocation* Park = nullptr;
};

TEST_F(LocationPropertiesTest, CapacityCellsAreReadAsNumbersAndStoredPerModeAsTheyStand) {
  Saturday->TournamentTimes()[0]->SetLocationCapacity(Park, 2);
  struct TCase {
    const char* Name;
    int32_t Mode;
    bool Shown;
    QStringList Stored;
  };
  for (const TCase& c :
       {TCase{"by hand", 0, true, {"0 0 6", "0 1 0", "0 2 0", "1 0 0", "1 1 4", "1 2 0"}},
        TCase{"per court", 1, false, {"0 0 2", "0 1 0", "0 2 0", "1 0 0", "1 1 0", "1 2 0"}},
        TCase{"unlimited", 2, false, {"0 0 2", "0 1 0", "0 2 0", "1 0 0", "1 1 0", "1 2 0"}}}) {
    SCOPED_TRACE(c.Name);
    Tournament.CourtAvailability = c.Mode;
    auto form = Form();
    EXPECT_EQ(form->ShowNumbers, c.Shown);
    EXPECT_EQ(form->GridEnabled, c.Shown);
    EXPECT_EQ(form->GridButtons.Enabled, c.Shown);
    EXPECT_EQ(Row(*form, 1), (QStringList{"2", "", ""}));
    if (c.Shown) {
      form->SetCell(1, 1, QStringLiteral("6"));
      form->SetCell(2, 1, QStringLiteral("  "));
      form->SetCell(2, 2, QStringLiteral(" 4"));
      EXPECT_TRUE(form->CellTooMany(1, 1)) << "6 of 4 courts";
      EXPECT_FALSE(form->CellTooMany(2, 2));
      EXPECT_EQ(form->CellValue(2, 1), 0) << "blanks";
    } else {
      form->SetCell(1, 1, QStringLiteral("9"));
      EXPECT_FALSE(form->CellTooMany(1, 1)) << "only counted by hand";
      form->SetCell(1, 1, QStringLiteral("2"));
    }
    ASSERT_TRUE(form->Apply());
    EXPECT_EQ(StoredCapacity(), c.Stored);
    Saturday->TournamentTimes()[0]->SetLocationCapacity(Park, 2);
    Sunday->TournamentTimes()[1]->SetLocationCapacity(Park, 0);
  }
  // A cleared cell opens empty.
  Tournament.CourtAvailability = 0;
  auto form = Form();
  form->SetCell(1, 1, QString());
  ASSERT_TRUE(form->Apply());
  EXPECT_EQ(Row(*Form(), 1), (QStringList{"", "", ""}));
}

TEST_F(LocationPropertiesTest, WithoutDaysTheGridIsEmptyAndCopyAsksForDays) {
  Saturday->Delete();
  Sunday->Delete();
  auto form = Form();
  EXPECT_EQ(form->Days(), 0);
  EXPECT_FALSE(form->GridEnabled);
  EXPECT_EQ(form->SelectedRow, 0);
  form->Copy();
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: Please add some days to your tournament before defining playing times."});
  EXPECT_EQ(form->ActivePage, TLocationPropertiesForm::lpAvailableCourts);
  EXPECT_TRUE(Dialogs.Opened.isEmpty());
  ASSERT_TRUE(form->Apply());
  EXPECT_TRUE(StoredCapacity().isEmpty());
}

TEST_F(LocationPropertiesTest, ThisDayAllDaysAndCopyFillRows) {
  auto form = Form();
  form->SelectCell(2, 2);
  UI.ExpectYesNo(QStringLiteral("Do you want to set the number of courts on "), true);
  form->ThisDay();
  EXPECT_EQ(Row(*form, 2), (QStringList{"4", "4", "4"}));
  EXPECT_EQ(Row(*form, 1), (QStringList{"", "", ""}));
  UI.ExpectYesNo(QStringLiteral("Do you want to set the number of courts to 4 on all days?"), false);
  form->AllDays();
  EXPECT_EQ(Row(*form, 1), (QStringList{"", "", ""}));

  form->SetCell(1, 1, QStringLiteral("3"));
  form->SelectCell(1, 1);
  Dialogs.CopyAnswer = TCopyDaysResult{Saturday, {Saturday, Sunday}};
  form->Copy();
  EXPECT_EQ(Dialogs.LastCopySource, Saturday);
  EXPECT_EQ(Row(*form, 2), (QStringList{"3", "", ""}));
  Dialogs.CopyAnswer = std::nullopt;
  form->SetCell(1, 2, QStringLiteral("1"));
  form->Copy();
  EXPECT_EQ(Row(*form, 2), (QStringList{"1", "", ""})) << "cancelled";
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(LocationPropertiesTest, MovingAndApplyingNumbersTheCourtsFromOne) {
  // Read from the file in id order, the courts stand in another order than their numbers.
  std::vector<TCourt*> courts(Park->Courts().begin(), Park->Courts().end());
  for (auto [court, order] : {std::pair{courts[0], 3}, {courts[1], 0}, {courts[2], 1}, {courts[3], 2}})
    court->SortOrder = order;
  auto form = Form();
  EXPECT_EQ(CourtNames(*form), (QStringList{"2", "3", "4", "1"}));
  form->SelectedCourt = 1;
  form->MoveUp();
  EXPECT_EQ(CourtNames(*form), (QStringList{"3", "2", "4", "1"}));
  EXPECT_EQ(form->SelectedCourt, 0);
  form->MoveUp();
  EXPECT_EQ(CourtNames(*form), (QStringList{"3", "2", "4", "1"})) << "the first row stays";
  form->SelectedCourt = 3;
  form->MoveDown();
  EXPECT_EQ(form->SelectedCourt, 3) << "the last row stays";
  form->SelectedCourt = 2;
  form->MoveDown();
  EXPECT_EQ(CourtNames(*form), (QStringList{"3", "2", "1", "4"}));
  ASSERT_TRUE(form->Apply());
  QStringList orders;
  for (const TLocationPropertiesForm::TCourtRow& row : form->Courts)
    orders << QString::number(row.Court->SortOrder);
  EXPECT_EQ(orders, (QStringList{"1", "2", "3", "4"}));
}

TEST_F(LocationPropertiesTest, CourtCommandsWriteAtOnce) {
  auto form = Form();
  // Added, applied in its dialog and then cancelled: it goes again.
  Dialogs.OnEditCourt = [](TCourt* court, TCourtWalk* walk) {
    EXPECT_EQ(walk, nullptr);
    EXPECT_EQ(court->SortOrder, 5);
    court->Name = QStringLiteral("5");
    court->Save();
    return false;
  };
  form->AddCourt();
  EXPECT_EQ(Park->Courts().Count(), 4);
  EXPECT_EQ(Tournament.Courts().Count(), 4);
  EXPECT_EQ(CourtNames(*form), (QStringList{"1", "2", "3", "4"}));
  // Edited with the list to walk; the court opened on is selected afterwards.
  form->SelectedCourt = -1;
  form->EditCourt();
  EXPECT_EQ(UI.Messages, QStringList{"Information: Please select a court"});
  form->SelectedCourt = 1;
  Dialogs.OnEditCourt = [](TCourt*, TCourtWalk* walk) {
    EXPECT_EQ(walk->Rows.size(), 4u);
    EXPECT_EQ(walk->Selected, 1);
    walk->Selected = 3;
    walk->Rows[3]->Name = QStringLiteral("Four");
    return true;
  };
  form->EditCourt();
  EXPECT_EQ(CourtNames(*form), (QStringList{"1", "2", "3", "Four"}));
  EXPECT_EQ(form->SelectedCourt, 1);
  // Deleted when no match is on it, after Yes.
  UI.Messages.clear();
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete this court?"), false);
  form->DeleteCourt();
  EXPECT_EQ(Park->Courts().Count(), 4);
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete this court?"), true);
  form->DeleteCourt();
  EXPECT_EQ(CourtNames(*form), (QStringList{"1", "3", "Four"}));
  EXPECT_EQ(form->SelectedCourt, 1);
  EXPECT_EQ(Tournament.Courts().Count(), 3);
  // Create hands over the location and reloads.
  Dialogs.OnCreateCourts = [this](TLocation* location) {
    EXPECT_EQ(location, Park);
    Court("New");
    return true;
  };
  form->CreateCourts();
  EXPECT_EQ(CourtNames(*form).last(), QStringLiteral("New"));
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(LocationPropertiesTest, ACourtWithAMatchIsNotDeleted) {
  TTournamentBuilder b(Tournament);
  TDraw* draw = b.KnockOut(b.Event("MS"), 4);
  draw->MatchByPlanning(2001)->SetCourt(Park->Courts()[0]);
  auto form = Form();
  form->SelectedCourt = 0;
  form->DeleteCourt();
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: This court cannot be deleted. It is assigned to one or more matches"});
  EXPECT_EQ(Park->Courts().Count(), 4);
}

TEST_F(LocationPropertiesTest, FieldsWaitForApplyAndTheNameIsRequired) {
  TCountry* country = Tournament.Countries().Add();
  country->Name = QStringLiteral("Netherlands");
  auto form = Form();
  EXPECT_EQ(form->Country.SelectedText(), QStringLiteral("<None>"));
  form->Name.Text = QStringLiteral("   ");
  const TApplyResult refused = form->Apply();
  EXPECT_EQ(refused.Message, QStringLiteral("Please enter a name for this location."));
  EXPECT_EQ(refused.Page, TLocationPropertiesForm::lpGeneral);
  EXPECT_EQ(refused.Field, &form->Name);
  form->Name.Text = QStringLiteral(" Sports Park");
  form->City.Text = QStringLiteral("Delft");
  form->Country.SelectObject(country);
  EXPECT_EQ(Park->City, QString()) << "not before Apply";
  ASSERT_TRUE(form->Apply());
  EXPECT_EQ(Park->Name, QStringLiteral(" Sports Park"));
  EXPECT_EQ(Park->City, QStringLiteral("Delft"));
  EXPECT_EQ(Park->Country, country);
  form->Country.SelectCode(0);
  form->Country.ItemIndex = 0;
  ASSERT_TRUE(form->Apply());
  EXPECT_EQ(Park->Country, nullptr) << "<None>";
}

TEST_F(LocationPropertiesTest, CaptionsFollowTheSportAndTheEdition) {
  struct TCase {
    int32_t Sport;
    int Edition;
    const char* Page;
    const char* Label;
    const char* After;
    const char* Select;
    std::array<bool, 3> Pages;
  };
  for (const TCase& c : {
           TCase{sportTableTennis,
                 edJX,
                 "Available Tables",
                 "Nr. Tables Available:",
                 "Available tables: 4",
                 "Information: Please select a table",
                 {true, true, true}},
           TCase{sportJudo,
                 edJX,
                 "Available Mats",
                 "Nr. Mats Available:",
                 "Available mats: 4",
                 "Information: Please select a mat",
                 {true, true, true}},
           TCase{sportTennis,
                 edDEZURA,
                 "Available Courts",
                 "Nr. Courts Available:",
                 "Available courts: 4",
                 "Information: Please select a court",
                 {true, false, false}},
           TCase{sportTennis,
                 edRUREDI,
                 "Available Courts",
                 "Nr. Courts Available:",
                 "Available courts: 4",
                 "Information: Please select a court",
                 {true, false, true}},
       }) {
    FContext->Edition = c.Edition;
    Use(c.Sport, 0);
    auto form = Form();
    EXPECT_EQ(form->PageCaptions[TLocationPropertiesForm::lpAvailableCourts], QString::fromLatin1(c.Page));
    EXPECT_EQ(form->CountCaption, QString::fromLatin1(c.Label));
    EXPECT_EQ(form->PageVisible, c.Pages);
    form->PageChanged(TLocationPropertiesForm::lpAvailableCourts);
    EXPECT_EQ(form->CountCaption, QString::fromLatin1(c.After));
    UI.Messages.clear();
    form->EditCourt();
    EXPECT_EQ(UI.Messages, QStringList{QString::fromLatin1(c.Select)});
  }
}

TEST_F(LocationPropertiesTest, TheHeaderShowsTheOpenersTimesOfTheSelectedDay) {
  const QString nine = Saturday->TournamentTimes()[0]->AsString();
  auto plain = Form();
  EXPECT_EQ(plain->HeaderText(1), nine);
  plain->SelectCell(1, 2);
  EXPECT_EQ(plain->HeaderText(1), nine) << "without the opener's grid the first day's";

  TDayTimesWorkingCopy grid(Tournament, UI);
  grid.LoadDays();
  grid.LoadTimes();
  grid.SetCell(1, 2, QStringLiteral("08:45"));
  auto form = Form(&grid);
  EXPECT_EQ(form->HeaderText(1), QStringLiteral("09:00")) << "the opener's text";
  form->SelectCell(3, 2);
  EXPECT_EQ(form->HeaderText(1), QStringLiteral("08:45")) << "unsaved edits included";
  EXPECT_EQ(form->HeaderText(2), QStringLiteral("10:30"));
  EXPECT_EQ(form->DayText(2), FormatDayDate(EncodeDate(2025, 6, 8)));
}

TEST_F(LocationPropertiesTest, TheDialogEditsCellsAndListsCourts) {
  Use(sportTennis, 104);
  Park->Courts()[0]->CourtSurface = 2;
  TfrmLocationProperties dialog({Tournament, DM, UI, Dialogs, nullptr});
  dialog.SetLocation(Park);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Location Properties"));
  ASSERT_EQ(dialog.lvCourt->ItemCount(), 4);
  EXPECT_EQ(dialog.lvCourt->Item(0).SubItems, QStringList{QStringLiteral("Hardcourt")});
  dialog.PageControl1->setCurrentIndex(TLocationPropertiesForm::lpAvailableCourts);
  EXPECT_EQ(dialog.lblCount->text(), QStringLiteral("Available courts: 4"));
  ASSERT_EQ(dialog.sgCourts->rowCount(), 2);
  ASSERT_EQ(dialog.sgCourts->columnCount(), 3);
  EXPECT_EQ(dialog.sgCourts->horizontalHeaderItem(1)->text(), Saturday->TournamentTimes()[1]->AsString());
  dialog.sgCourts->item(0, 2)->setText(QStringLiteral("6"));
  EXPECT_EQ(dialog.Form().Cell(3, 1), QStringLiteral("6"));
  EXPECT_EQ(dialog.sgCourts->item(0, 2)->background().color(), QColor(255, 128, 128));
  EXPECT_NE(dialog.sgCourts->item(0, 1)->background().color(), QColor(255, 128, 128));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Saturday->TournamentTimes()[2]->GetLocationCapacity(Park), 6);
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

}  // namespace

namespace {

// What a location holds as text: its courts with surfaces and sort orders, each court's
// blocked quarter hours per date, and the courts per slot of every day.
QStringList VenueText(TTournament& tournament, const QString& locationName) {
  QStringList lines;
  TLocation* location = tournament.Locations().ItemByName(locationName);
  if (!location)
    return lines;
  lines << location->Name + u'|' + location->City;
  std::vector<TCourt*> courts(location->Courts().begin(), location->Courts().end());
  std::sort(courts.begin(), courts.end(),
            [](const TCourt* a, const TCourt* b) { return a->SortOrder < b->SortOrder; });
  for (TCourt* court : courts) {
    lines << QStringLiteral("court %1 surface %2 order %3")
                 .arg(court->Name)
                 .arg(court->CourtSurface)
                 .arg(court->SortOrder);
    for (const TAvailability* record : court->Availability())
      lines << QStringLiteral("  %1 %2").arg(FormatDayDate(record->Date), record->AsBitString());
  }
  for (TTournamentDay* day : tournament.TournamentDays()) {
    QStringList counts;
    for (TTournamenttime* time : day->TournamentTimes())
      counts << QString::number(time->GetLocationCapacity(location));
    lines << FormatDayDate(day->Date) + u' ' + counts.join(u',');
  }
  return lines;
}

TEST_F(LocationPropertiesTest, ALocationsCourtsCapacitiesAndAvailabilityComeBackFromTheFile) {
  Use(sportTennis, 104);
  Settings().SetSettingInteger(QStringLiteral("NrTimes"), 3);
  auto form = Form();
  form->City.Text = QStringLiteral("Delft");
  form->SetCell(1, 1, QStringLiteral("4"));
  form->SetCell(3, 1, QStringLiteral("2"));
  form->SetCell(2, 2, QStringLiteral("3"));
  form->SelectedCourt = 2;
  form->MoveUp();
  ASSERT_TRUE(form->Apply());
  TCourtPropertiesForm court(Tournament, UI, Dialogs);
  court.SetCourt(Park->Courts()[1]);
  court.Surface.SelectCode(5);
  court.SetZoom(30);
  court.Grid.Selection = TRect{5, 2, 7, 2};
  court.Grid.Availability_Off();
  ASSERT_TRUE(court.Apply());
  for (TCourt* other : Park->Courts())
    if (other->CourtSurface == 0) {
      other->CourtSurface = 1;
      other->Save();
    }
  const QStringList before = VenueText(Tournament, QStringLiteral("Park"));
  ASSERT_EQ(before.size(), 8) << "the location, four courts, one day of availability, two days";
  DM.Close();

  TTournament reopened;
  TDM dm(&Secrets);
  dm.Open(FFileName);
  ASSERT_EQ(dm.LoadTournament(reopened), 0);
  EXPECT_EQ(VenueText(reopened, QStringLiteral("Park")), before);
  dm.Close();
}

}  // namespace
