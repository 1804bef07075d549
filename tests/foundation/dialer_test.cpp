#include "foundation/dialer.h"
#include "tests/support/pseudoterminal.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Records what the modem had received when each box was shown.
class TWatchingUI final : public IUserInterface {
 public:
  TWatchingUI(TScriptedUserInterface& inner, TPseudoTerminal& modem) : FInner(inner), FModem(modem) {}
  QByteArrayList ReceivedAtBox;

  void ShowMessage(TMessageKind kind, const QString& text) override {
    ReceivedAtBox << FModem.Received();
    FInner.ShowMessage(kind, text);
  }
  bool AskYesNo(TMessageKind kind, const QString& text) override { return FInner.AskYesNo(kind, text); }
  bool AskOkCancel(TMessageKind kind, const QString& text) override { return FInner.AskOkCancel(kind, text); }
  QString ChooseOpenFile(const TFileChoice& c) override { return FInner.ChooseOpenFile(c); }
  QString ChooseSaveFile(const TFileChoice& c) override { return FInner.ChooseSaveFile(c); }
  QString ChooseFolder(const QString& t, const QString& f) override { return FInner.ChooseFolder(t, f); }
  std::optional<int32_t> ChooseColor(int32_t c) override { return FInner.ChooseColor(c); }
  void SetClipboardText(const QString& text) override { FInner.SetClipboardText(text); }
  QString ClipboardText() override { return FInner.ClipboardText(); }
  bool OpenUrl(const QString& url) override { return FInner.OpenUrl(url); }
  void ProcessEvents() override {}
  void ShowTaskWindow(TFormProgress&) override {}
  void CloseTaskWindow(TFormProgress&) override {}

 protected:
  void SetBusyCursor(bool) override {}
  void OpenProgressForm(const QString&) override {}
  void MoveProgressForm(int32_t) override {}
  void FreeProgressForm() override {}

 private:
  TScriptedUserInterface& FInner;
  TPseudoTerminal& FModem;
};

TEST(Dialer, ModemGetsTheDialLineThenHangsUpAfterTheBox) {
  TPseudoTerminal modem;
  ASSERT_TRUE(modem.IsOpen());
  TScriptedUserInterface ui;
  TWatchingUI watching(ui, modem);
  TDialer dialer(watching);
  dialer.ComPort = modem.DeviceName();
  dialer.NumberToDial = QStringLiteral("0612345678");
  EXPECT_EQ(dialer.Execute(), QStringLiteral("OK"));
  EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Information: Pick up the phone")});
  ASSERT_EQ(watching.ReceivedAtBox.size(), 1);
  EXPECT_EQ(watching.ReceivedAtBox[0], QByteArray("ATDT0612345678\r\n"));
  EXPECT_EQ(modem.Received(), QByteArray("ATDT0612345678\r\nATH\r\n"));
}

TEST(Dialer, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    QString number;
    bool confirm;
    bool answerYes;
    QString result;
    QStringList messages;
  } cases[] = {
      {"a line break in the number",
       QStringLiteral("0612\r\nATZ"),
       false,
       false,
       QStringLiteral("DIALERROR"),
       {QStringLiteral("Error: This number cannot be dialed")}},
      {"a semicolon",
       QStringLiteral("0612;"),
       false,
       false,
       QStringLiteral("DIALERROR"),
       {QStringLiteral("Error: This number cannot be dialed")}},
      {"No to the confirmation", QStringLiteral("0612345678"), true, false, QString(), {}},
  };
  for (const Case& c : cases) {
    TPseudoTerminal modem;
    ASSERT_TRUE(modem.IsOpen());
    TScriptedUserInterface ui;
    if (c.confirm)
      ui.ExpectYesNo(QStringLiteral("Are you sure you want to call ") + c.number + u'?', c.answerYes);
    TDialer dialer(ui);
    dialer.ComPort = modem.DeviceName();
    dialer.NumberToDial = c.number;
    dialer.Confirm = c.confirm;
    EXPECT_EQ(dialer.Execute(), c.result) << c.name;
    EXPECT_EQ(ui.Messages, c.messages) << c.name;
    EXPECT_TRUE(ui.AllUsed()) << c.name;
    EXPECT_EQ(modem.Received(), QByteArray()) << c.name;
  }
}

TEST(Dialer, DeviceThatCannotBeOpened) {
  QTemporaryDir dir;
  const QString plainFile = dir.filePath(QStringLiteral("modem"));
  QFile(plainFile).open(QIODevice::WriteOnly);
  const QString cases[] = {dir.filePath(QStringLiteral("missing")), plainFile};
  for (const QString& port : cases) {
    TScriptedUserInterface ui;
    TDialer dialer(ui);
    dialer.ComPort = port;
    dialer.NumberToDial = QStringLiteral("0612345678");
    EXPECT_EQ(dialer.Execute(), QStringLiteral("COMOPENERROR")) << port.toStdString();
    EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Error: Cannot open ") + port});
  }
  EXPECT_EQ(QFileInfo(plainFile).size(), 0);  // an ordinary file is never written
}

TEST(Dialer, PortNamesAndNumbers) {
  const std::pair<const char*, const char*> ports[] = {
      {"COM1", "/dev/ttyS0"},           {"com9", "/dev/ttyS8"}, {"COM12", "/dev/ttyS11"},
      {"/dev/ttyACM0", "/dev/ttyACM0"}, {"COM0", "COM0"},
  };
  for (const auto& [name, path] : ports)
    EXPECT_EQ(TDialer::DevicePath(QString::fromLatin1(name)), QString::fromLatin1(path)) << name;

  const std::pair<const char*, bool> numbers[] = {
      {"0612345678", true},   {"+31 (0)6-1234.5678", true},
      {"0W123,,P45#*", true}, {"", true},
      {"06\r12", false},      {"06;12", false},
      {"06 ATZ", false},      {"\xC3\xA9", false},
  };
  for (const auto& [number, ok] : numbers)
    EXPECT_EQ(TDialer::IsDialable(QString::fromUtf8(number)), ok) << number;
}

TEST(Dialer, TelephonyBecomesATelLink) {
  struct Case {
    const char* name;
    QString number;
    bool desktopTakesIt;
    QString result;
    QStringList urls;
  } cases[] = {
      {"accepted",
       QStringLiteral("+31 6 123#"),
       true,
       QStringLiteral("TapiConnected"),
       {QStringLiteral("tel:+316123%23")}},
      {"nothing handles tel:",
       QStringLiteral("0612345678"),
       false,
       QStringLiteral("TapiNotAvailable"),
       {QStringLiteral("tel:0612345678")}},
      {"longer than 80", QString(81, u'1'), true, QStringLiteral("TapiInvalidAddress"), {}},
      {"not a number", QStringLiteral("06\n12"), true, QStringLiteral("TapiInvalidAddress"), {}},
  };
  for (const Case& c : cases) {
    TScriptedUserInterface ui;
    ui.OpenUrlResult = c.desktopTakesIt;
    TDialer dialer(ui);
    dialer.Mode = TDialer::mTapi;
    dialer.NumberToDial = c.number;
    EXPECT_EQ(dialer.Execute(), c.result) << c.name;
    EXPECT_EQ(ui.OpenedUrls, c.urls) << c.name;
    EXPECT_TRUE(ui.Messages.isEmpty()) << c.name;
  }
}

}  // namespace
