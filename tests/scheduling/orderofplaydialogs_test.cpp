#include "model/kernel/alltournamentkinds.h"
#include "scheduling/gui/frmconvertoop.h"
#include "scheduling/gui/frmdrawlocation.h"
#include "scheduling/gui/frmfilloop.h"
#include "scheduling/gui/frmmatchpriorities.h"
#include "scheduling/gui/frmoopitemproperties.h"
#include "scheduling/gui/frmoopproperties.h"
#include "scheduling/orderofplaylayout.h"
#include "tests/model/venue/orderofplayfixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// The fixture's day with its cells, a settings file and the scripted desk, for the dialogs.
struct TOOPDialogCase {
  TOOPDialogCase() {
    f.oop->NumRounds = 3;
    TOrderOfPlayLayout(*f.t, *f.oop, nullptr);
  }
  TOrderOfPlayItem* Cell(TCourt* court, int32_t round) const {
    return f.oop->OrderOfPlayItems().ItemByCourtRound(court, round);
  }
  TOrderOfPlayFixture f;
  TSettingsFile file;
  TScriptedUserInterface ui;
};

template <class T>
T* Named(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

}  // namespace

TEST(OrderOfPlayDialogs, FillBindsTheRoundsAndFillsOnOK) {
  TOOPDialogCase c;
  TfrmFillOOP dialog(*c.f.t, c.file.Settings(), c.ui);
  dialog.Form().Load();
  dialog.Form().OrderOfPlay = c.f.oop;
  dialog.Form().MatchList.Add(c.f.At(2001));
  dialog.Form().MatchList.Add(c.f.At(1001));
  dialog.show();
  Named<QSpinBox>(dialog, "seRounds")->setValue(0);
  Named<QPushButton>(dialog, "btnOK")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(c.f.At(1001)->OrderOfPlayItems()[0]->RoundNr(), 2) << "no rest round between";
}

TEST(OrderOfPlayDialogs, CellDialogRefusesATimeThatIsNoTime) {
  TOOPDialogCase c;
  TfrmOOPItemProperties dialog(c.ui);
  dialog.SetOOPItem(c.Cell(c.f.centre, 1));
  auto* heading = Named<QComboBox>(dialog, "cbType");
  heading->setCurrentIndex(0);
  emit heading->activated(0);
  auto* time = Named<QLineEdit>(dialog, "edtTime");
  time->setText(QStringLiteral("xx"));
  emit time->textEdited(time->text());
  Named<QPushButton>(dialog, "btnOK")->click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(c.ui.Messages, QStringList{QStringLiteral("Error: xx is not a valid time.")});
}

TEST(OrderOfPlayDialogs, PropertiesAskBeforeACourtWithMatchesGoes) {
  TOOPDialogCase c;
  c.Cell(c.f.court2, 2)->SetMatch(c.f.At(2002));
  c.f.At(2002)->SetPlayTimeFromOOP();
  TfrmOOPProperties dialog(*c.f.t, c.file.Settings(), c.ui);
  dialog.SetOOP(c.f.oop);
  auto* courts = Named<QListWidget>(dialog, "lvCourts");
  ASSERT_EQ(courts->count(), 2);
  QListWidgetItem* court2 = courts->findItems(QStringLiteral("Court 2"), Qt::MatchStartsWith).value(0);
  ASSERT_NE(court2, nullptr);
  c.ui.ExpectYesNo(QStringLiteral("Court 2 still has matches assigned"), false);
  court2->setCheckState(Qt::Unchecked);
  EXPECT_EQ(court2->checkState(), Qt::Checked) << "No checks it again";
  EXPECT_TRUE(c.ui.AllUsed());
}

TEST(OrderOfPlayDialogs, ConvertDrawLocationAndUrgentMatchesShowTheirLists) {
  TOOPDialogCase c;
  TfrmConvertOOP convert(*c.f.t, c.file.Settings(), c.ui);
  EXPECT_EQ(Named<QListWidget>(convert, "lvCourts")->count(), 2);
  EXPECT_EQ(Named<QListWidget>(convert, "lvCourts")->item(0)->checkState(), Qt::Checked);

  TLocation* park = c.f.b->Location();
  park->Name = QStringLiteral("Park");
  TfrmDrawLocation location(*c.f.t, c.ui);
  auto* draws = Named<QTreeWidget>(location, "lvDraws");
  ASSERT_EQ(draws->topLevelItemCount(), 1);
  draws->topLevelItem(0)->setSelected(true);
  Named<QPushButton>(location, "btnAssign")->click();
  EXPECT_EQ(draws->topLevelItem(0)->text(1), QStringLiteral("Park"));

  TfrmMatchPriorities priorities(*c.f.t);
  c.f.t->ClassifyAllMatches();
  priorities.show();
  EXPECT_EQ(Named<QTreeWidget>(priorities, "lvMatch")->topLevelItemCount(), 2);
  EXPECT_EQ(Named<QTreeWidget>(priorities, "lvPlayer")->topLevelItemCount(), 2);
}
