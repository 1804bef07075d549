#include "controls/frmdial.h"
#include "tests/support/pseudoterminal.h"
#include "tests/support/scripteduserinterface.h"
#include "widgetartifacts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {

TEST(DialPhoneNumber, RequestFromPrefixAndPort) {
  struct Case {
    const char* name;
    QString phone;
    bool opens;
    QString phoneText;
    QString number;
  } cases[] = {
      {"prefix before the number", QStringLiteral("612345678"), true, QStringLiteral("On nr. 0612345678"),
       QStringLiteral("0612345678")},
      {"blanks kept around a number", QStringLiteral(" 612 "), true, QStringLiteral("On nr. 0 612 "),
       QStringLiteral("0 612 ")},
      {"only blanks", QStringLiteral("   "), false, {}, {}},
  };
  for (const Case& c : cases) {
    TScriptedUserInterface ui;
    const auto request =
        PrepareDial(ui, QStringLiteral("0"), QStringLiteral("COM3"), QStringLiteral("Anna Berg"), c.phone);
    ASSERT_EQ(request.has_value(), c.opens) << c.name;
    if (!c.opens) {
      EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Error: No phone number has been entered")});
      continue;
    }
    EXPECT_EQ(request->NameText, QStringLiteral("Dialing Anna Berg")) << c.name;
    EXPECT_EQ(request->PhoneText, c.phoneText) << c.name;
    EXPECT_EQ(request->NumberToDial, c.number) << c.name;
    EXPECT_EQ(request->ComPort, QStringLiteral("COM3")) << c.name;
    EXPECT_TRUE(ui.Messages.isEmpty()) << c.name;
  }
}

TEST(FrmDial, OkDialsAndCancelDialsNothing) {
  for (bool ok : {true, false}) {
    TPseudoTerminal modem;
    ASSERT_TRUE(modem.IsOpen());
    TScriptedUserInterface ui;
    const auto request = PrepareDial(ui, QStringLiteral("0"), modem.DeviceName(), QStringLiteral("Anna Berg"),
                                     QStringLiteral("612345678"));
    ASSERT_TRUE(request);
    TfrmDial dialog(ui, *request);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dial"));
    EXPECT_EQ(dialog.lblPhone->text(), QStringLiteral("On nr. 0612345678"));
    if (ok)
      KeepGrab(dialog, QStringLiteral("frmdial"));
    (ok ? dialog.Button1 : dialog.Button2)->click();
    EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(modem.Received(), ok ? QByteArray("ATDT0612345678\r\nATH\r\n") : QByteArray()) << ok;
    EXPECT_EQ(ui.Messages,
              ok ? QStringList{QStringLiteral("Information: Pick up the phone")} : QStringList());
  }
}

}  // namespace
