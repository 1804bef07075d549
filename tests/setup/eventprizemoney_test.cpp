#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/money/eventprizemoney.h"
#include "setup/eventprizemoneyform.h"
#include "setup/frmeventprizemoneyproperties.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

class EventPrizeMoneyTest : public testing::Test {
 protected:
  TEventPrizeMoney* Row() {
    TEventPrizeMoney* row = T.EventPrizeMoneys().Add();
    row->SetEvent(T.Events().Add());
    return row;
  }
  TScopedLocale FLocale{EnglishUS()};
  TTournament T;
  TRecordingSink FSink{T};
};

TEST_F(EventPrizeMoneyTest, AmountsKeepFourDecimalsAndUnreadableOnesAreRefused) {
  struct TCase {
    const char* Typed;
    int64_t Raw;  // ten-thousandths stored; -1: refused
    const char* Shown;
  };
  for (const TCase& c : {TCase{"12.5", 125000, "12.50"}, TCase{"0.125", 1250, "0.12"},
                         TCase{"7.1234", 71234, "7.12"}, TCase{"1,250.00", 12500000, "1250.00"},
                         TCase{"ten", -1, "3.00"}, TCase{"-4", -1, "3.00"}, TCase{"", -1, "3.00"}}) {
    TEventPrizeMoney* row = Row();
    row->Amount = Currency::FromInt(3);
    TEventPrizeMoneyForm form;
    form.SetEventPrizeMoney(row);
    form.Amount.Text = QString::fromLatin1(c.Typed);
    const TApplyResult result = form.Apply();
    EXPECT_EQ(result.Ok, c.Raw >= 0) << c.Typed;
    if (!result.Ok) {
      EXPECT_EQ(result.Message, QStringLiteral("Invalid amount entered"));
    } else {
      EXPECT_EQ(row->Amount.Raw(), c.Raw) << c.Typed;
    }
    TEventPrizeMoneyForm again;
    again.SetEventPrizeMoney(row);
    EXPECT_EQ(again.Amount.Text, QString::fromLatin1(c.Shown)) << c.Typed;
  }
}

TEST_F(EventPrizeMoneyTest, PositionsStoreARangeOrOnePlaceAndApplyThenCancelKeepsThem) {
  TEventPrizeMoney* row = Row();
  TScriptedUserInterface ui;
  TfrmEventPrizeMoneyProperties dialog(ui);
  dialog.SetEventPrizeMoney(row);
  dialog.show();
  auto* amount = dialog.findChild<QLineEdit*>(QStringLiteral("edtAmount"));
  amount->setText(QStringLiteral("100"));
  emit amount->textEdited(amount->text());
  dialog.findChild<QSpinBox*>(QStringLiteral("edtPosition1"))->setValue(3);
  dialog.findChild<QSpinBox*>(QStringLiteral("edtPosition2"))->setValue(4);
  dialog.findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
  dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(row->PositionAsString(), QStringLiteral("3/4"));
  EXPECT_EQ(row->Amount, Currency::FromInt(100));

  TEventPrizeMoneyForm form;
  form.SetEventPrizeMoney(row);
  form.Position1.SetValue(1);
  form.Position2.SetValue(0);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(row->PositionAsString(), QStringLiteral("1"));
  EXPECT_TRUE(ui.Messages.isEmpty());
}

}  // namespace
