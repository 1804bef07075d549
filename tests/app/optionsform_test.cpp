#include "app/options/optionsform.h"
#include "app/options/frmoptions.h"
#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// A configuration over a temporary INI file, loaded for tennis, and the form over it.
class OptionsFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Scope->Edition = edJX;
    Scope->Organization = 0;
    Scope->Sport = 0;
    Scope->DefaultMaxMatchesPerDay = 4;
    Scope->DefaultMaxMatchesPerEventPerDay = 2;
    Scope->DefaultMaxSinglesPerDay = 3;
    Services.DocumentsFolder = Dir.filePath(QStringLiteral("documents"));
    Services.OrganizationWebsite = QStringLiteral("www.example.org");
  }
  // Loads the stored options as the program does, then opens the form on them.
  std::unique_ptr<TOptionsForm> Open() {
    Config = std::make_unique<TConfiguration>(Secrets, TSettingsLocation{IniFile(), QSettings::IniFormat});
    Config->Load(QStringLiteral("Tennis"));
    auto form = std::make_unique<TOptionsForm>(*Config, UI, Services);
    form->FormCreate();
    form->FormShow();
    return form;
  }
  QString IniFile() const { return Dir.filePath(QStringLiteral("options.ini")); }
  // The value as stored for the edition and sport of the case.
  QVariant Stored(const QString& name) const {
    QSettings s(IniFile(), QSettings::IniFormat);
    return s.value(EditionCode() + QStringLiteral("/Tennis/") + name);
  }
  static std::vector<int> Shown(const TOptionsForm& form) {
    std::vector<int> pages;
    for (int page = 0; page < TOptionsForm::PageCount; ++page)
      if (form.PageVisible[size_t(page)])
        pages.push_back(page);
    return pages;
  }

  QTemporaryDir Dir;
  TScopedProgramContext Scope;
  TMemorySecretStore Secrets;
  TScriptedUserInterface UI;
  TOptionsForm::TServices Services;
  std::unique_ptr<TConfiguration> Config;
};

TEST_F(OptionsFormTest, PagesByEditionOrganizationAndSport) {
  using F = TOptionsForm;
  struct Case {
    const char* name;
    int edition, organization, sport;
    std::vector<int> pages;
    int selected;
    bool dateList, shading;
  } cases[] = {
      {"general edition",
       edJX,
       0,
       0,
       {F::pgGeneral, F::pgNames, F::pgMatchColors, F::pgInternet},
       F::pgGeneral,
       true,
       false},
      {"badminton shows the shading",
       edJX,
       0,
       2,
       {F::pgGeneral, F::pgNames, F::pgMatchColors, F::pgInternet},
       F::pgGeneral,
       true,
       true},
      {"organization 28", edDEZURA, 28, 0, {F::pgGeneral, F::pgInternet}, F::pgGeneral, false, false},
      {"RUREDI", edRUREDI, 0, 0, {F::pgInternet}, F::pgInternet, true, false},
      {"ZIVOVA", edZIVOVA, 0, 2, {F::pgInternet}, F::pgInternet, true, true},
      {"RURODE", edRURODE, 28, 0, {F::pgInternet}, F::pgInternet, false, false},
  };
  for (const Case& c : cases) {
    Scope->Edition = c.edition;
    Scope->Organization = c.organization;
    Scope->Sport = c.sport;
    auto form = Open();
    EXPECT_EQ(Shown(*form), c.pages) << c.name;
    EXPECT_EQ(form->PageIndex, c.selected) << c.name;
    EXPECT_EQ(form->cbDate.Visible, c.dateList) << c.name;
    EXPECT_EQ(form->cbShoreSheetShading.Visible, c.shading) << c.name;
  }
}

TEST_F(OptionsFormTest, ValuesMappedToTheStore) {
  auto form = Open();
  // The forced values of loading: no date or time format is selected.
  EXPECT_EQ(form->cbDate.ItemIndex, -1);
  EXPECT_EQ(form->cbTime.ItemIndex, -1);
  EXPECT_EQ(form->rgLastNameFormat.ItemIndex, 2);
  EXPECT_EQ(form->cbComport.SelectedText(), QStringLiteral("COM1"));
  EXPECT_EQ(form->edtMailPort.Text, QStringLiteral("25"));

  SetDateDisplayStyle(3);
  form->edtTournamentFolder.Text = Dir.path();
  form->edtBackupFolder.Text = Dir.path();
  form->chkSetScreenSize.Checked = true;
  form->cbTime.ItemIndex = 2;
  form->edtCountryCode.Text = QStringLiteral("44");
  form->edtPrefix.Text = QStringLiteral("0");
  form->cbComport.ItemIndex = 2;
  form->rgNameDisplay.ItemIndex = 1;
  form->chkShowMatchFlags.Checked = false;
  form->chkUseProxy.Checked = true;
  form->chkUseProxyClick();
  form->edtProxyAddress.Text = QStringLiteral("proxy.local");
  form->edtProxyPort.Text = QStringLiteral("8080");
  form->cbEmailMethod.ItemIndex = 1;
  form->cbEmailMethodChange();
  EXPECT_FALSE(form->pnlEmailVisible);
  form->edtMailServer.Text = QStringLiteral("smtp.example.org");
  form->edtMailPort.Text = QStringLiteral(" 587");
  form->chkMailServerLogin.Checked = true;
  form->chkMailServerLoginClick();
  form->edtMailAccount.Text = QStringLiteral("desk");
  form->edtMailPassword.Text = QStringLiteral("s3cret");
  ASSERT_TRUE(form->Button1Click());

  EXPECT_EQ(Stored(QStringLiteral("TournamentFolder")).toString(), Dir.path());
  EXPECT_EQ(Stored(QStringLiteral("SetScreenSize")).toInt(), 1);
  EXPECT_EQ(Stored(QStringLiteral("DatumDisplay")).toInt(), -1);
  EXPECT_EQ(Stored(QStringLiteral("TimeFormat")).toInt(), 2);
  // Nothing chosen wraps to a style that formats as style 0, Day + Date.
  EXPECT_EQ(FormatDateDisplay(EncodeDate(2025, 7, 5)), FormatDayDate(EncodeDate(2025, 7, 5)));
  EXPECT_EQ(TimeDisplayStyle(), 2);
  EXPECT_EQ(Stored(QStringLiteral("CountryCode")).toString(), QStringLiteral("44"));
  EXPECT_EQ(Stored(QStringLiteral("PhoneComport")).toString(), QStringLiteral("COM3"));
  EXPECT_EQ(Stored(QStringLiteral("NaamDisplay")).toInt(), 1);
  EXPECT_EQ(Stored(QStringLiteral("ShowMatchFlags")).toInt(), 0);
  EXPECT_EQ(Stored(QStringLiteral("UseProxy")).toInt(), 1);
  EXPECT_EQ(Stored(QStringLiteral("ProxyPort")).toString(), QStringLiteral("8080"));
  EXPECT_EQ(Stored(QStringLiteral("EmailMethod")).toInt(), 1);
  EXPECT_EQ(Stored(QStringLiteral("MailPort")).toInt(), 587);
  EXPECT_EQ(Stored(QStringLiteral("MailLogin")).toInt(), 1);
  EXPECT_EQ(Stored(QStringLiteral("MailAccount")).toString(), QStringLiteral("desk"));
  // The password is kept by the secret store, never in the file.
  EXPECT_FALSE(Stored(QStringLiteral("MailPassword")).isValid());
  EXPECT_EQ(Config->MailPassword, QStringLiteral("s3cret"));
  SetDateDisplayStyle(0);
  SetTimeDisplayStyle(0);
}

TEST_F(OptionsFormTest, PortAndMailPortFallbacks) {
  struct Case {
    const char* name;
    QString storedPort;
    QString mailPortText;
    bool selected;
    QString savedPort;
    int savedMailPort;
  } cases[] = {
      {"a stored COM9 opens without a selection", QStringLiteral("COM9"), QStringLiteral("25"), false,
       QStringLiteral("COM1"), 25},
      {"COM8 is offered", QStringLiteral("COM8"), QStringLiteral("abc"), true, QStringLiteral("COM8"), 25},
      {"a modem device found", QStringLiteral("/dev/ttyACM0"), QStringLiteral("465 "), true,
       QStringLiteral("/dev/ttyACM0"), 465},
  };
  Services.ExtraPorts = {QStringLiteral("/dev/ttyACM0")};
  for (const Case& c : cases) {
    QSettings(IniFile(), QSettings::IniFormat)
        .setValue(QStringLiteral("JX/Tennis/PhoneComport"), c.storedPort);
    auto form = Open();
    EXPECT_EQ(form->cbComport.HasSelection(), c.selected) << c.name;
    form->edtMailPort.Text = c.mailPortText;
    ASSERT_TRUE(form->Button1Click()) << c.name;
    EXPECT_EQ(Stored(QStringLiteral("PhoneComport")).toString(), c.savedPort) << c.name;
    EXPECT_EQ(Stored(QStringLiteral("MailPort")).toInt(), c.savedMailPort) << c.name;
  }
}

TEST_F(OptionsFormTest, CountryCodeStartingWithZeroIsRefused) {
  struct Case {
    QString code;
    bool accepted;
  } cases[] = {{QStringLiteral("0044"), false},
               {QStringLiteral("0"), false},
               {QStringLiteral("44"), true},
               {QString(), true}};
  for (const Case& c : cases) {
    auto form = Open();
    form->edtTournamentFolder.Text = Dir.path();
    form->edtCountryCode.Text = c.code;
    const TApplyResult result = form->Button1Click();
    EXPECT_EQ(result.Ok, c.accepted) << c.code.toStdString();
    if (!c.accepted) {
      EXPECT_TRUE(result.Message.startsWith(QStringLiteral("Please enter a correct country code.\r\n")));
      EXPECT_EQ(result.Field, &form->edtCountryCode);
      EXPECT_EQ(result.Page, TOptionsForm::pgGeneral);
      EXPECT_FALSE(Stored(QStringLiteral("CountryCode")).isValid()) << "nothing saved";
    }
  }
}

TEST_F(OptionsFormTest, InternetOnlyEditionsWriteOnlyInternetValues) {
  Scope->Edition = edRUREDI;
  QSettings(IniFile(), QSettings::IniFormat)
      .setValue(QStringLiteral("RUREDI/Tennis/CountryCode"), QStringLiteral("31"));
  auto form = Open();
  form->edtFromEmail.Text = QStringLiteral("desk@example.org");
  ASSERT_TRUE(form->Button1Click());
  EXPECT_EQ(Stored(QStringLiteral("FromEmail")).toString(), QStringLiteral("desk@example.org"));
  EXPECT_EQ(Stored(QStringLiteral("CountryCode")).toString(), QStringLiteral("31"));
  EXPECT_EQ(Config->CountryCode, QStringLiteral("31"));
}

TEST_F(OptionsFormTest, MissingFoldersBecomeTheTournamentsFolder) {
  auto form = Open();
  form->edtTournamentFolder.Text = Dir.filePath(QStringLiteral("gone"));
  form->edtBackupFolder.Text = QString();
  ASSERT_TRUE(form->Button1Click());
  const QString expected = QDir(Services.DocumentsFolder).filePath(QStringLiteral("Tournaments"));
  EXPECT_EQ(Config->TournamentFolder, expected);
  EXPECT_EQ(Config->BackupFolder, expected);
  EXPECT_TRUE(QFileInfo(expected).isDir());
}

TEST_F(OptionsFormTest, LoginProxyAndMethodRules) {
  QSettings seed(IniFile(), QSettings::IniFormat);
  seed.setValue(QStringLiteral("JX/Tennis/MailLogin"), 0);
  seed.setValue(QStringLiteral("JX/Tennis/MailAccount"), QStringLiteral("kept"));
  seed.setValue(QStringLiteral("JX/Tennis/EmailMethod"), 2);
  seed.sync();
  auto form = Open();
  // Loading runs the login rule: without a login the account is emptied and disabled.
  EXPECT_EQ(form->edtMailAccount.Text, QString());
  EXPECT_FALSE(form->edtMailAccount.Enabled);
  EXPECT_FALSE(form->edtProxyAddress.Enabled);
  EXPECT_EQ(form->cbEmailMethod.ItemIndex, 2);
  EXPECT_FALSE(form->pnlEmailVisible);

  form->chkMailServerLogin.Checked = true;
  form->chkMailServerLoginClick();
  form->edtMailAccount.Text = QStringLiteral("desk");
  form->edtMailPassword.Text = QStringLiteral("pw");
  EXPECT_TRUE(form->edtMailPassword.Enabled);
  form->chkMailServerLogin.Checked = false;
  form->chkMailServerLoginClick();
  ASSERT_TRUE(form->Button1Click());
  EXPECT_EQ(Stored(QStringLiteral("MailAccount")).toString(), QString());
  EXPECT_EQ(Config->MailPassword, QString());
}

TEST_F(OptionsFormTest, TlsMissingUnticksAndOpensTheHelpPage) {
  struct Case {
    const char* name;
    QString website;
    QStringList urls;
  } cases[] = {
      {"bare host",
       QStringLiteral("www.example.org"),
       {QStringLiteral("https://www.example.org/link/redirect.aspx?id=sslmail")}},
      {"address with a path",
       QStringLiteral("http://www.example.org/club/"),
       {QStringLiteral("https://www.example.org/link/redirect.aspx?id=sslmail")}},
      {"no web site", QString(), {}},
  };
  for (const Case& c : cases) {
    TScriptedUserInterface ui;
    Services.TlsAvailable = false;
    Services.OrganizationWebsite = c.website;
    Config = std::make_unique<TConfiguration>(Secrets, TSettingsLocation{IniFile(), QSettings::IniFormat});
    Config->Load(QStringLiteral("Tennis"));
    TOptionsForm form(*Config, ui, Services);
    form.FormCreate();
    form.chkMailSSL.Checked = true;
    form.chkMailSSLClick();
    EXPECT_FALSE(form.chkMailSSL.Checked) << c.name;
    EXPECT_EQ(ui.Messages,
              QStringList{QStringLiteral(
                  "Information: The SSL add-on files are missing. Please check the online FAQ.")})
        << c.name;
    EXPECT_EQ(ui.OpenedUrls, c.urls) << c.name;
  }
}

TEST_F(OptionsFormTest, DefaultFindAndColourCells) {
  auto form = Open();
  form->chkSetScreenSize.Checked = true;
  const TColor onCourt = form->CellColors[TOptionsForm::ccPL];
  form->Button3Click();
  EXPECT_FALSE(form->chkSetScreenSize.Checked);
  EXPECT_TRUE(form->chkKleuren.Checked);
  EXPECT_EQ(form->CellColors[TOptionsForm::ccNW], 0xFF0000);  // blue as 0x00BBGGRR
  EXPECT_EQ(form->CellColors[TOptionsForm::ccWSS], 0x00FF00);
  EXPECT_EQ(form->CellColors[TOptionsForm::ccBT], 0x0000FF);
  EXPECT_EQ(form->CellColors[TOptionsForm::ccPL], onCourt);
  EXPECT_TRUE(form->chkMaxWedstrijden.Checked);
  EXPECT_TRUE(form->edtMaxMatches.Enabled);
  EXPECT_EQ(form->edtMaxMatches.Value(), 4);
  EXPECT_EQ(form->edtMaxMatchesPerEvent.Value(), 2);
  EXPECT_FALSE(Stored(QStringLiteral("SetScreenSize")).isValid()) << "Default saves nothing";

  UI.ExpectColor(0x123456).ExpectColor(std::nullopt);
  form->ColorCellClick(TOptionsForm::ccAW);
  form->ColorCellClick(TOptionsForm::ccAWS);
  EXPECT_EQ(form->CellColors[TOptionsForm::ccAW], 0x123456);
  EXPECT_EQ(form->CellColors[TOptionsForm::ccAWS], 0xFFFFFF);
  form->edtTournamentFolder.Text = Dir.path();
  ASSERT_TRUE(form->Button1Click());
  EXPECT_EQ(Config->clWedstrijdAW, 0x123456);

  form->Button5Click();
  EXPECT_EQ(UI.Messages.last(),
            QStringLiteral("Information: No email settings where found on this machine."));
}

TEST_F(OptionsFormTest, DialogSmoke) {
  Config = std::make_unique<TConfiguration>(Secrets, TSettingsLocation{IniFile(), QSettings::IniFormat});
  Config->Load(QStringLiteral("Tennis"));
  TfrmOptions dialog(*Config, UI, Services);
  dialog.Form().PageIndex = TOptionsForm::pgInternet;
  dialog.show();
  // Showing selects the General page whatever the opener chose.
  EXPECT_EQ(dialog.PageControl()->currentIndex(), TOptionsForm::pgGeneral);
  EXPECT_FALSE(dialog.PageControl()->isTabVisible(TOptionsForm::pgScheduling));
  EXPECT_EQ(dialog.CurrentHelpContext(), 13010);
  auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("edtMailPassword"));
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  QDir artifacts(QCoreApplication::applicationDirPath());
  artifacts.mkpath(QStringLiteral("artifacts"));
  dialog.grab().save(artifacts.filePath(QStringLiteral("artifacts/options_general.png")));
  dialog.PageControl()->setCurrentIndex(TOptionsForm::pgInternet);
  EXPECT_EQ(dialog.CurrentHelpContext(), 13040);
  dialog.grab().save(artifacts.filePath(QStringLiteral("artifacts/options_internet.png")));

  auto* country = dialog.findChild<QLineEdit*>(QStringLiteral("edtCountryCode"));
  ASSERT_NE(country, nullptr);
  country->setText(QStringLiteral("031"));
  emit country->textEdited(country->text());
  dialog.OkButton()->click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.PageControl()->currentIndex(), TOptionsForm::pgGeneral);
  EXPECT_TRUE(UI.Messages.last().startsWith(QStringLiteral("Error: Please enter a correct country code.")));
}

}  // namespace
