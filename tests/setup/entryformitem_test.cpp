#include "model/information/entryformitem.h"
#include "model/kernel/tournament.h"
#include "setup/entryformitemform.h"
#include "setup/frmentryformitemproperties.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class EntryFormItemTest : public testing::Test {
 protected:
  TScopedLocale FLocale{EnglishUS()};
  TTournament T;
  TRecordingSink FSink{T};
};

TEST_F(EntryFormItemTest, NameThenFeeAreCheckedAndTheNameIsStoredAsTyped) {
  struct TCase {
    const char* Name;
    const char* Fee;
    QString Message;
  };
  for (const TCase& c : {TCase{"   ", "5", "Please enter a name"}, TCase{"Dinner", "", "Invalid amount entered"},
                         TCase{"Dinner", "-2", "Invalid amount entered"}, TCase{"Dinner", "x", "Invalid amount entered"},
                         TCase{" Dinner ", "0", ""}, TCase{"T-shirt", "12.50", ""}}) {
    TEntryFormItem* item = T.EntryFormItems().Add();
    TEntryFormItemForm form;
    form.SetEntryFormItem(item);
    form.Name.Text = QString::fromLatin1(c.Name);
    form.Fee.Text = QString::fromLatin1(c.Fee);
    form.Type.SelectCode(3);
    const TApplyResult result = form.Apply();
    EXPECT_EQ(result.Message, c.Message) << c.Name << c.Fee;
    EXPECT_EQ(item->FieldName, c.Message.isEmpty() ? QString::fromLatin1(c.Name) : QString()) << c.Name;
    EXPECT_EQ(item->FieldType, c.Message.isEmpty() ? 3 : 1) << c.Name;
  }
}

TEST_F(EntryFormItemTest, DialogListsTheTypesByTextAndShowsTheItem) {
  TEntryFormItem* item = T.EntryFormItems().Add();
  item->FieldName = QStringLiteral("Shirt size");
  item->FieldType = 2;
  item->Fee = Currency::FromInt(4);
  TScriptedUserInterface ui;
  TfrmEntryFormItemProperties dialog(ui);
  dialog.SetEntryFormItem(item);
  dialog.show();
  auto* type = dialog.findChild<QComboBox*>(QStringLiteral("cbType"));
  ASSERT_EQ(type->count(), 3);
  EXPECT_EQ(type->itemText(0), QStringLiteral("Number"));
  EXPECT_EQ(type->itemText(2), QStringLiteral("Yes/No"));
  EXPECT_EQ(type->currentText(), QStringLiteral("Text"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edtFee"))->text(), QStringLiteral("4.00"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(ui.Messages.isEmpty());
}

}  // namespace
