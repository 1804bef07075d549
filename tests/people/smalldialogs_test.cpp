#include "controls/korvellistview.h"
#include "people/entryformitemform.h"
#include "people/frmentryformitemproperties.h"
#include "people/frmnoteproperties.h"
#include "people/frmwithdrawalproperties.h"
#include "people/noteform.h"
#include "people/withdrawalform.h"
#include "tests/people/peoplefixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SmallDialogsTest : public PeopleTest {
 protected:
  TRankingCategory* Category(const char* name, int32_t gender) {
    TRankingCategory* category = T.RankingCategories().Add();
    category->Name = QString::fromLatin1(name);
    category->Gender = gender;
    return category;
  }
  TRankingEntry* Ranking(TPlayer* player, TRankingCategory* category = nullptr) {
    TRankingEntry* entry = T.RankingEntries().Add();
    entry->SetPlayer(player);
    if (category)
      entry->SetRankingCategory(category);
    return entry;
  }
};

TEST_F(SmallDialogsTest, ANewRankingOfAWomanListsNeitherMensCategoriesNorTheOnesSheIsRankedIn) {
  Category("Men", 1);
  Category("Women", 2);
  Category("Open", 0);
  TRankingCategory* juniors = Category("Girls", 2);
  TPlayer* anna = Person("Berg", "Anna", 2);
  TRankingEntry* existing = Ranking(anna, juniors);
  TRankingEntry* entry = Ranking(anna);
  TRankingEntryForm form(T);
  form.SetRankingEntry(entry);
  EXPECT_EQ(Texts(form.Category.Items), (QStringList{"Women", "Open"}));
  EXPECT_EQ(form.Apply().Message, QStringLiteral("Please select a category."));
  TRankingEntryForm edit(T);
  edit.SetRankingEntry(existing);
  EXPECT_EQ(Texts(edit.Category.Items), (QStringList{"Women", "Open", "Girls"})) << "editing lists all of hers";
  EXPECT_EQ(edit.Category.SelectedObject<TRankingCategory>(), juniors);
}

TEST_F(SmallDialogsTest, RankAndPointsThatAreNoNumbersAreStoredAsZero) {
  TRankingEntry* entry = Ranking(Person("Berg", "Anna", 2), Category("Women", 2));
  entry->Rank = 5;
  entry->Points = 2.5;
  TRankingEntryForm form(T);
  form.SetRankingEntry(entry);
  EXPECT_EQ(form.Rank.Text, QStringLiteral("5"));
  form.Rank.Text = QStringLiteral("12a");
  form.Points.Text = QStringLiteral("x");
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(entry->Rank, 0);
  EXPECT_EQ(entry->Points, 0);
}

TEST_F(SmallDialogsTest, AWithdrawalWithoutTypeIsRefusedAndTheDialogStaysOpen) {
  TWithDrawal* withdrawal = T.Withdrawals().Add();
  withdrawal->SetPlayer(Person("Berg", "Anna", 2));
  withdrawal->Round = QStringLiteral("R16");
  withdrawal->WithdrawalType = 0;
  withdrawal->Date = Noon;
  TfrmWithdrawalProperties dialog(UI, Clock);
  dialog.SetWithdrawal(withdrawal);
  dialog.show();
  EXPECT_EQ(dialog.Form().Player.SelectedText(), QStringLiteral("Berg, Anna"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: Please select a type.")});
  EXPECT_TRUE(dialog.isVisible());
  dialog.cbType->setCurrentIndex(1);
  dialog.findChild<QLineEdit*>(QStringLiteral("edtTime"))->setText(QStringLiteral("15:45"));
  emit dialog.findChild<QLineEdit*>(QStringLiteral("edtTime"))->textEdited(QStringLiteral("15:45"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(withdrawal->WithdrawalType, 2);
  EXPECT_EQ(withdrawal->Round, QStringLiteral("R16"));
  EXPECT_DOUBLE_EQ(withdrawal->Date, 45810 + 15.75 / 24);
}

TEST_F(SmallDialogsTest, ANoteIsWrittenOnlyWhenChangedAndClrStoresNoPlayer) {
  TPlayer* anna = Person("Berg", "Anna", 2);
  TNote* note = T.Notes().Add();
  note->Player = anna;
  note->Note = QStringLiteral("call");
  note->TimeStamp = 45000;
  TPlayer* picked = nullptr;
  TNoteForm form(Clock, [&picked] { return picked; });
  form.SetNote(note);
  EXPECT_EQ(form.PlayerName.Text, QStringLiteral("Berg, Anna"));
  Sink.TakeLines();
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(note->TimeStamp, 45000) << "unchanged: nothing written";
  EXPECT_TRUE(Sink.Lines.isEmpty());
  form.ChoosePlayer();
  EXPECT_FALSE(form.NoteChanged) << "a cancelled picker changes nothing";
  form.ClearPlayer();
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(note->Player, nullptr);
  EXPECT_EQ(note->TimeStamp, Noon);
  TPlayer* bea = Person("Dahl", "Bea", 2);
  picked = bea;
  form.ChoosePlayer();
  form.Apply();
  EXPECT_EQ(note->Player, bea);
}

TEST_F(SmallDialogsTest, TheEntryListsPickerTakesTheSelectedStageEntryAndNothingWithoutOne) {
  TPlayer* anna = Person("Berg", "Anna", 2);
  TEvent* ws = B.Event("WS");
  TStage* main = B.Stage(ws, 1);
  main->Name = QStringLiteral("Main Draw");
  TEntry* entry = B.Entry(ws);
  entry->SetPlayer1(anna);
  TStageEntry* place = entry->AddToStage(main);
  TfrmFindPlayerInEntryLists picker;
  picker.Form().FillEntryLists(anna);
  picker.ShowRows();
  ASSERT_EQ(picker.List()->ItemCount(), 1);
  EXPECT_EQ(picker.List()->Item(0).SubItems, QStringList{QStringLiteral("Main Draw")});
  EXPECT_EQ(picker.StageEntry(), place) << "the first row is selected";
  picker.List()->SetSelected(-1);
  picker.Form().SelectRow(-1);
  picker.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_NE(picker.result(), QDialog::Accepted);
  EXPECT_EQ(picker.StageEntry(), nullptr);
  picker.List()->SetSelected(0);
  picker.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  EXPECT_EQ(picker.StageEntry(), place);
}

TEST_F(SmallDialogsTest, AnExtraItemShowsTheEditorOfItsTypeAndItsFee) {
  struct TCase {
    int32_t Type;
    int64_t Fee;
    const char* Name;
  };
  for (const TCase& c : {TCase{ftNumber, 50000, "Meal"}, TCase{ftText, 0, "Shirt"}, TCase{ftYesNo, 25000, "Dinner"}}) {
    TEntryFormItem* item = T.EntryFormItems().Add();
    item->FieldName = QString::fromLatin1(c.Name);
    item->FieldType = c.Type;
    item->Fee = Currency::FromRaw(c.Fee);
    TPlayerEntryFormItem* answer = T.PlayerEntryFormItems().Add();
    answer->SetEntryFormItem(item);
    TPlayerEntryFormItemForm form;
    form.SetPlayerEntryFormItem(answer);
    EXPECT_EQ(form.Name.Text.startsWith(QString::fromLatin1(c.Name) + QStringLiteral(" (")), c.Fee > 0);
    EXPECT_EQ(form.Quantity.Visible, c.Type == ftNumber);
    EXPECT_EQ(form.Text.Visible, c.Type == ftText);
    EXPECT_EQ(form.Yes.Visible, c.Type == ftYesNo);
    form.Quantity.SetValue(3);
    form.Text.Text = QStringLiteral("XL");
    form.Yes.Checked = true;
    form.ApplyItem();
    EXPECT_EQ(answer->Quantity, c.Type == ftNumber ? 3 : c.Type == ftYesNo ? 1 : 0);
    EXPECT_EQ(answer->Text, c.Type == ftText ? QStringLiteral("XL") : QString());
  }
}

}  // namespace
