#include "model/kernel/alltournamentkinds.h"
#include "model/rankings/ratingentry.h"
#include "people/frmchiplist.h"
#include "people/frmmergeplayer.h"
#include "people/frmrating.h"
#include "people/frmsplitevent.h"
#include "tests/people/peoplefixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

class SectionDialogsTest : public PeopleTest {};

TEST_F(SectionDialogsTest, TheMergeDialogKeepsTheChosenRecord) {
  TPlayer* first = Person("Smith", "Ann", 2);
  TPlayer* second = Person("Smith", "Anne", 2);
  TfrmMergePlayer dialog(UI);
  dialog.SetPlayers(first, second);
  EXPECT_TRUE(dialog.rbKeep2->isChecked());
  dialog.rbKeep1->click();
  const int32_t players = T.Players().Count();
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(T.Players().Count(), players - 1);
  EXPECT_GE(T.Players().IndexOf(first), 0);
}

TEST_F(SectionDialogsTest, TheSplitDialogShowsSectionsAndTheirEntries) {
  TEvent* event = B.Event("MS");
  event->CheckStages();
  for (int32_t i = 0; i < 20; ++i) {
    TEntry* entry = B.Entry(event);
    entry->SetPlayer1(Person("P"));
  }
  TfrmSplitEvent dialog(T, UI);
  dialog.SetEvent(event);
  auto* sections = dialog.findChild<QSpinBox*>(QStringLiteral("edtSections"));
  ASSERT_NE(sections, nullptr);
  sections->setValue(3);
  auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lvSections"));
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("16"));
  auto* entries = dialog.findChild<QTreeWidget*>(QStringLiteral("lvEntries"));
  ASSERT_EQ(entries->topLevelItemCount(), 4) << "three sections and the reserve";
  EXPECT_EQ(entries->topLevelItem(0)->childCount(), 16);
  EXPECT_EQ(entries->topLevelItem(1)->childCount(), 4);

  // Editing a section: letters are refused, a number is taken.
  list->setCurrentItem(list->topLevelItem(1));
  dialog.RunSection = [](QDialog& section) {
    auto* number = section.findChild<QLineEdit*>(QStringLiteral("edtNumber"));
    number->setText(QStringLiteral("abc"));
    emit number->textEdited(number->text());
    section.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    EXPECT_NE(section.result(), QDialog::Accepted);
    number->setText(QStringLiteral("2"));
    emit number->textEdited(number->text());
    section.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  };
  dialog.findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: Please enter a valid number")});
  EXPECT_EQ(event->RatingSections()[1]->Rating1, 2);
  EXPECT_EQ(entries->topLevelItem(1)->childCount(), 2);
}

TEST_F(SectionDialogsTest, TheRatingDialogGroupsWithAuto) {
  TEvent* event = B.Event("HE");
  event->SubGrading = 105;
  for (double rating : {5.0, 5.4, 5.9, 6.05, 6.2}) {
    TPlayer* player = Person("P");
    TRatingEntry* entry = T.RatingEntries().Add();
    entry->RatingType = 1;
    entry->Rating1 = rating;
    entry->SetPlayer(player);
    B.Entry(event)->SetPlayer1(player);
  }
  TfrmRating dialog(T, UI, 1);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rating Secties"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnAuto"))->click();
  auto* list = dialog.List();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->childCount(), 3);
  EXPECT_TRUE(list->topLevelItem(0)->text(0).endsWith(QStringLiteral("(3 inschrijvingen)")));
}

TEST_F(SectionDialogsTest, TheChipListOkWaitsForEveryBox) {
  TEvent* event = B.Event("MS");
  TEntry* entry = B.Entry(event);
  entry->SetPlayer1(Person("P"));
  TfrmChipList dialog;
  dialog.Form().Stage = B.Stage(event, 1);
  dialog.SetEntry(entry);
  const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 5);
  for (QCheckBox* box : boxes) {
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    box->setChecked(true);
  }
  EXPECT_TRUE(dialog.btnOK->isEnabled());
}

}  // namespace
