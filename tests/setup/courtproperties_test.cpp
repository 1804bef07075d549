#include "setup/courtpropertiesform.h"
#include "setup/frmcourtproperties.h"
#include "setup/frmselectcourt.h"
#include "setup/selectcourtform.h"
#include "tests/setup/propertiesfixture.h"

#include "controls/cellcontrolview.h"
#include "controls/korvellistview.h"
#include "model/venue/availability.h"
#include "model/vocabulary/availabilitybits.h"
#include "model/vocabulary/vocabulary.h"

#include <SQLiteCpp/Database.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Courts of one location on a tournament file with two days, and the court dialog's form.
class CourtPropertiesTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    Dialogs.Present = {TSetupDialog::SelectCourt};
    Location = Tournament.Locations().Add();
    Location->Name = QStringLiteral("Park");
    Location->Save();
    Day(2025, 6, 7);
    Day(2025, 6, 8);
  }
  TCourt* Court(const char* name) {
    TCourt* court = Tournament.Courts().Add();
    court->SetLocation(Location);
    court->Name = QString::fromLatin1(name);
    court->SortOrder = Location->Courts().Count();
    court->Save();
    return court;
  }
  std::unique_ptr<TCourtPropertiesForm> Form(TCourt* court) {
    auto form = std::make_unique<TCourtPropertiesForm>(Tournament, UI, Dialogs);
    form->SetCourt(court);
    return form;
  }
  // Marks a quarter hour of one day not available: `column` at 15 minutes a column, column 1
  // at 07:00.
  static void MarkQuarter(TCourtPropertiesForm& form, int32_t column, int32_t dayRow) {
    form.SetZoom(15);
    form.Grid.Selection = TRect{column, dayRow, column, dayRow};
    form.Grid.Availability_Off();
  }
  int StoredAvailabilities() {
    SQLite::Statement count(DM.Connection(), "SELECT COUNT(*) FROM availability WHERE objecttype = 3");
    count.executeStep();
    return count.getColumn(0).getInt();
  }

  TLocation* Location = nullptr;
};

TEST_F(CourtPropertiesTest, TheNameIsCheckedBeforeTheSurface) {
  Use(sportTennis, 104);
  TCourt* court = Court("1");
  struct TCase {
    const char* Name;
    int64_t Surface;
    QString Message;
  };
  for (const TCase& c :
       {TCase{"  ", 0, QStringLiteral("Please enter a name for this court.")},
        TCase{"  ", 2, QStringLiteral("Please enter a name for this court.")},
        TCase{"Centre", 0, QStringLiteral("Please select a surface.")}, TCase{"Centre ", 4, QString()}}) {
    auto form = Form(court);
    EXPECT_EQ(form->Surface.SelectedText(), QStringLiteral("<None>")) << "a court without a surface";
    form->Name.Text = QString::fromLatin1(c.Name);
    form->Surface.SelectCode(c.Surface);
    const TApplyResult result = form->Apply();
    EXPECT_EQ(result.Message, c.Message) << c.Name << c.Surface;
    EXPECT_EQ(result.Ok, c.Message.isEmpty());
  }
  EXPECT_EQ(court->Name, QStringLiteral("Centre ")) << "as typed";
  EXPECT_EQ(court->CourtSurface, 4);
  EXPECT_EQ(Form(court)->Surface.SelectedText(), QStringLiteral("Roodzand Kunstgras"));
}

TEST_F(CourtPropertiesTest, AvailabilityIsWrittenOnlyWhenItChanged) {
  TCourt* court = Court("1");
  TCourt* other = Court("2");
  struct TCase {
    const char* Name;
    std::function<void(TCourtPropertiesForm&)> Edit;
    int Records;  // of the court after OK
  };
  for (const TCase& c : std::vector<TCase>{
           {"untouched", [](TCourtPropertiesForm&) {}, 0},
           {"one quarter of the first day", [](TCourtPropertiesForm& f) { MarkQuarter(f, 5, 1); }, 1},
           {"that quarter cleared again",
            [](TCourtPropertiesForm& f) {
              f.Grid.Selection = TRect{0, 1, 0, 1};
              f.Grid.Availability_On();
            },
            0},
       }) {
    auto form = Form(court);
    c.Edit(*form);
    ASSERT_TRUE(form->Apply()) << c.Name;
    EXPECT_FALSE(form->CourtAvailabilityChanged);
    EXPECT_EQ(court->Availability().Count(), c.Records) << c.Name;
    EXPECT_EQ(StoredAvailabilities(), c.Records) << c.Name;
  }
  // The quarter marked once more: one record of the court's kind, on the first day, 08:00.
  auto form = Form(court);
  MarkQuarter(*form, 5, 1);
  ASSERT_TRUE(form->Apply());
  ASSERT_EQ(court->Availability().Count(), 1);
  const TAvailability* record = court->Availability()[0];
  EXPECT_EQ(record->ObjectType, aoCourt);
  EXPECT_EQ(record->ObjectID, court->ID());
  EXPECT_EQ(DateOf(record->Date), EncodeDate(2025, 6, 7));
  EXPECT_TRUE(InAvailabilityBits(record->AvailabilityBits, 32));
  EXPECT_FALSE(InAvailabilityBits(record->AvailabilityBits, 33));
  EXPECT_TRUE(other->Availability().IsEmpty());
}

TEST_F(CourtPropertiesTest, CopyFromThenCancelChangesNeitherCourt) {
  TCourt* court = Court("1");
  TCourt* other = Court("2");
  auto marked = Form(other);
  MarkQuarter(*marked, 8, 2);
  ASSERT_TRUE(marked->Apply());
  const TAvailabilityBits otherBits = other->Availability()[0]->AvailabilityBits;

  Dialogs.SelectCourtAnswer = court;
  auto form = Form(court);
  form->CopyFrom();
  EXPECT_FALSE(form->CourtAvailabilityChanged) << "the court itself";
  Dialogs.SelectCourtAnswer = other;
  form->CopyFrom();
  EXPECT_TRUE(form->CourtAvailabilityChanged);
  EXPECT_EQ(form->Grid.EditList()[1]->AvailabilityBits, otherBits) << "shown";
  form.reset();  // Cancel
  EXPECT_TRUE(court->Availability().IsEmpty());
  EXPECT_EQ(other->Availability().Count(), 1);
  EXPECT_EQ(other->Availability()[0]->AvailabilityBits, otherBits);
  EXPECT_EQ(StoredAvailabilities(), 1);

  // Applied after all, the copy becomes the court's own.
  auto applied = Form(court);
  applied->CopyFrom();
  ASSERT_TRUE(applied->Apply());
  ASSERT_EQ(court->Availability().Count(), 1);
  EXPECT_EQ(court->Availability()[0]->AvailabilityBits, otherBits);
  EXPECT_EQ(other->Availability().Count(), 1);
}

TEST_F(CourtPropertiesTest, PreviousAndNextApplyFirstAndStayAtTheEnds) {
  TCourt* a = Court("A");
  TCourt* b = Court("B");
  TCourt* c = Court("C");
  TCourtWalk walk{{a, b, c}, 0};
  auto form = Form(a);
  form->SetWalk(&walk);
  EXPECT_TRUE(form->PreviousNext.Visible);
  struct TStep {
    bool Next;
    const char* Typed;
    TCourt* Shown;
    const char* Stored;  // the name of the court left
  };
  for (const TStep& step :
       {TStep{false, "A1", a, "A1"}, TStep{true, "A2", b, "A2"}, TStep{true, "B1", c, "B1"},
        TStep{true, "C1", c, "C1"}, TStep{false, "C2", b, "C2"}}) {
    TCourt* left = form->Court();
    form->Name.Text = QString::fromLatin1(step.Typed);
    EXPECT_TRUE(step.Next ? form->Next() : form->Previous());
    EXPECT_EQ(left->Name, QString::fromLatin1(step.Stored));
    EXPECT_EQ(form->Court(), step.Shown) << step.Typed;
    EXPECT_EQ(form->Name.Text, step.Shown->Name);
  }
  EXPECT_EQ(walk.Selected, 1);
  form->Name.Text = QStringLiteral(" ");
  EXPECT_FALSE(form->Next()) << "an empty name blocks the move";
  EXPECT_EQ(form->Court(), b);

  TCourtPropertiesForm added(Tournament, UI, Dialogs);
  added.SetCourt(a);
  EXPECT_FALSE(added.PreviousNext.Visible) << "a new court";
  added.Name.Text = QStringLiteral("A3");
  EXPECT_TRUE(added.Next());
  EXPECT_EQ(added.Court(), a);
}

TEST_F(CourtPropertiesTest, CaptionsFollowTheSportAndTheEdition) {
  struct TCase {
    int32_t Sport;
    int Edition;
    const char* Caption;
    const char* Available;
    bool Location;
  };
  for (const TCase& c : {TCase{sportJudo, edJX, "Mat Properties", "Mat is not available", true},
                         TCase{sportTableTennis, edJX, "Table Properties", "Table is not available", true},
                         TCase{sportTennis, edRERUD, "Court Properties", "Court is not available", false},
                         TCase{sportTennis, edDEZURA, "Court Properties", "Court is not available", false},
                         TCase{sportTennis, edMVJX, "Court Properties", "Court is not available", true}}) {
    FContext->Edition = c.Edition;
    Use(c.Sport, 0);
    TCourtPropertiesForm form(Tournament, UI, Dialogs);
    EXPECT_EQ(form.Caption, QString::fromLatin1(c.Caption));
    EXPECT_EQ(form.NotAvailableCommand, QString::fromLatin1(c.Available));
    EXPECT_EQ(form.LocationLabel.Visible, c.Location);
    EXPECT_EQ(form.AvailabilityPageVisible, c.Location);
    EXPECT_FALSE(form.Surface.Visible);
  }
  EXPECT_EQ(TSelectCourtForm(Tournament).Caption, QStringLiteral("Select Court"));
  Use(sportTableTennis, 0);
  EXPECT_EQ(TSelectCourtForm(Tournament).Caption, QStringLiteral("Select Table"));
}

TEST_F(CourtPropertiesTest, SelectCourtListsEveryCourtByItsFullName) {
  Court("1");
  TLocation* hall = Tournament.Locations().Add();
  hall->Name = QStringLiteral("Hall");
  TCourt* inHall = Tournament.Courts().Add();
  inHall->Name = QStringLiteral("H1");
  inHall->SetLocation(hall);
  struct TCase {
    int Edition;
    QStringList Rows;
  };
  for (const TCase& c : {TCase{edJX, {"1 - Park", "H1 - Hall"}}, TCase{edDEZURA, {"1", "H1"}}}) {
    FContext->Edition = c.Edition;
    TSelectCourtForm form(Tournament);
    QStringList rows;
    for (const TSelectCourtForm::TRow& row : form.Rows)
      rows << row.Caption;
    EXPECT_EQ(rows, c.Rows);
    EXPECT_FALSE(form.Choose());
    EXPECT_EQ(form.Court, nullptr);
    form.Selected = 1;
    EXPECT_TRUE(form.Choose());
    EXPECT_EQ(form.Court, inHall);
  }
  TTournament empty;
  TfrmSelectCourt dialog(empty);
  dialog.show();
  EXPECT_EQ(dialog.lvCourt->ItemCount(), 0);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_TRUE(dialog.isVisible()) << "only Cancel ends it";
  dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.Court(), nullptr);
}

TEST_F(CourtPropertiesTest, TheDialogBindsTheFormAndWalksWithTheKeys) {
  Use(sportTennis, 31);
  TCourt* a = Court("A");
  TCourt* b = Court("B");
  a->CourtSurface = b->CourtSurface = 1;
  TCourtWalk walk{{a, b}, 0};
  TfrmCourtProperties dialog(Tournament, UI, Dialogs);
  dialog.SetWalk(&walk);
  dialog.SetCourt(a);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Court Properties"));
  EXPECT_TRUE(dialog.btnNext->isVisible());
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edtName"));
  auto* surface = dialog.findChild<QComboBox*>(QStringLiteral("cbSurface"));
  ASSERT_TRUE(name && surface);
  EXPECT_EQ(surface->currentText(), QStringLiteral("Hardcourt"));
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Centre"));
  QTest::keyClick(name, Qt::Key_PageDown);
  EXPECT_EQ(a->Name, QStringLiteral("Centre"));
  EXPECT_EQ(name->text(), QStringLiteral("B"));
  dialog.PageControl1->setCurrentIndex(TCourtPropertiesForm::cpAvailability);
  dialog.findChild<QToolButton*>(QStringLiteral("btnZoom15"))->click();
  EXPECT_EQ(dialog.Form().Grid.ZoomFactor(), 4);
  // Space marks not available, Del available again: the court's grid has changed either way.
  dialog.Form().Grid.Selection = TRect{2, 1, 3, 1};
  QTest::keyClick(dialog.AvailabilityGrid1, Qt::Key_Space);
  EXPECT_FALSE(AvailabilityBitsEmpty(dialog.Form().Grid.EditList()[0]->AvailabilityBits));
  QTest::keyClick(dialog.AvailabilityGrid1, Qt::Key_Delete);
  EXPECT_TRUE(AvailabilityBitsEmpty(dialog.Form().Grid.EditList()[0]->AvailabilityBits));
  EXPECT_TRUE(dialog.Form().CourtAvailabilityChanged);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

}  // namespace
