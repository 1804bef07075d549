#include "app/options/optionsform.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"

#include <QDir>
#include <QUrl>

namespace {
constexpr int OrganizationWithoutNamesPage = 28;
constexpr int SportBadminton = 2;

// The configuration value behind each colour cell.
constexpr TColor TConfiguration::*CellValues[TOptionsForm::ColorCellCount] = {
    &TConfiguration::clWedstrijdNW,  &TConfiguration::clWedstrijdNWS, &TConfiguration::clWedstrijdWS,
    &TConfiguration::clWedstrijdWSS, &TConfiguration::clWedstrijdAW,  &TConfiguration::clWedstrijdAWS,
    &TConfiguration::clWedstrijdPL,  &TConfiguration::clWedstrijdPLS, &TConfiguration::clWedstrijdBT};

// The colours of Default as 0x00BBGGRR; the two "on court" cells keep theirs.
constexpr TColor clBlue = 0xFF0000, clAqua = 0xFFFF00, clGreen = 0x008000, clLime = 0x00FF00, clBlack = 0,
                 clWhite = 0xFFFFFF, clRed = 0x0000FF;

bool IsEditionWithInternetOnly() {
  return Edition() == edRUREDI || Edition() == edZIVOVA || Edition() == edRURODE;
}

// An index the list does not have leaves it without a selection.
void SelectIndex(TChoiceField& list, int index) {
  list.ItemIndex = index >= 0 && index < list.Count() ? index : -1;
}

void Fill(TChoiceField& list, std::initializer_list<TStringEntry> items) {
  list.Clear();
  for (const TStringEntry& item : items)
    list.Add(LoadStr(item));
}

void EnableWith(bool enabled, std::initializer_list<TFormField*> fields) {
  for (TFormField* field : fields)
    field->Enabled = enabled;
}
}  // namespace

TOptionsForm::TOptionsForm(TConfiguration& configuration, IUserInterface& ui, TServices services)
    : FConfig(configuration), FUI(ui), FServices(std::move(services)) {
  edtCountryCode.MaxLength = 3;
}

int TOptionsForm::HelpContext(int page) {
  static constexpr int contexts[PageCount] = {13010, 13050, 13020, 13030, 13040};
  return page >= 0 && page < PageCount ? contexts[page] : 13000;
}

QString TOptionsForm::PageCaption(int page) {
  static constexpr TStringEntry captions[PageCount] = {str::options::General, str::options::PlayerNames,
                                                       str::options::MatchColors, str::options::Scheduling,
                                                       str::options::Internet};
  return page >= 0 && page < PageCount ? LoadStr(captions[page]) : QString();
}

void TOptionsForm::FormCreate() {
  PageIndex = pgGeneral;
  // The serial ports COM1 to COM8, then the modem devices of this computer.
  cbComport.Clear();
  for (int port = 1; port <= 8; ++port)
    cbComport.Add(QStringLiteral("COM%1").arg(port));
  for (const QString& device : FServices.ExtraPorts)
    cbComport.Add(device);
  Fill(cbDate, {str::options::DayAndDate, str::options::Day, str::options::Date});
  Fill(cbTime, {str::options::WindowsTime, str::options::Time24, str::options::Time12});
  Fill(cbShoreSheetShading, {str::options::ShadingNone, str::options::ShadingLight,
                             str::options::ShadingMedium, str::options::ShadingDark});
  Fill(rgNameDisplay, {str::options::LastFirst, str::options::FirstLast});
  for (TChoiceField* names : {&rgLastNameFormat, &rgFirstNameFormat})
    Fill(*names, {str::options::NoFormat, str::options::CapitalizeFirst, str::options::Capitals});

  PageVisible = {true, true, true, true, true};
  if (Program().Organization == OrganizationWithoutNamesPage) {
    PageVisible[pgScheduling] = PageVisible[pgMatchColors] = PageVisible[pgNames] = false;
    cbDate.Visible = false;
  }
  if (IsEditionWithInternetOnly()) {
    PageVisible[pgGeneral] = PageVisible[pgScheduling] = PageVisible[pgMatchColors] = PageVisible[pgNames] =
        false;
    PageIndex = pgInternet;
  }
  if (Program().Sport != SportBadminton)
    cbShoreSheetShading.Visible = false;
  PageVisible[pgScheduling] = false;

  cbEmailMethod.Clear();
  cbEmailMethod.Add(LoadStr(str::options::MethodSmtp), 0);
  cbEmailMethod.Add(LoadStr(str::options::MethodGmail), 1);
  cbEmailMethod.Add(LoadStr(str::options::MethodOffice), 2);
  cbEmailMethod.ItemIndex = 0;
  cbEmailMethodChange();
  chkMaxWedstrijdenClick();
  LoadConfig();
}

void TOptionsForm::FormShow() {
  PageIndex = PageVisible[pgGeneral] ? pgGeneral : pgInternet;
}

void TOptionsForm::LoadConfig() {
  const TConfiguration& c = FConfig;
  if (PageVisible[pgGeneral]) {
    edtTournamentFolder.Text = c.TournamentFolder;
    edtBackupFolder.Text = c.BackupFolder;
    chkSetScreenSize.Checked = c.SetScreenSize;
    chkWColWidths.Checked = c.WColWidths;
    SelectIndex(cbDate, c.DatumDisplay);
    SelectIndex(cbTime, c.TimeFormat);
    edtCountryCode.Text = c.CountryCode;
    edtPrefix.Text = c.PhonePrefix;
    cbComport.ItemIndex = -1;
    for (int i = 0; i < cbComport.Count(); ++i)
      if (cbComport.Items[size_t(i)].Text == c.PhoneComport) {
        cbComport.ItemIndex = i;
        break;
      }
    SelectIndex(cbShoreSheetShading, c.ScoreSheetShading);
  }
  if (PageVisible[pgNames]) {
    SelectIndex(rgNameDisplay, c.NaamDisplay);
    SelectIndex(rgLastNameFormat, c.LastNameFormat);
    SelectIndex(rgFirstNameFormat, c.FirstNameFormat);
  }
  if (PageVisible[pgMatchColors]) {
    chkMatchLine.Checked = c.MatchLine;
    chkKleuren.Checked = c.ShowMatchColors;
    chkShowMatchFlags.Checked = c.ShowMatchFlags;
    for (int cell = 0; cell < ColorCellCount; ++cell)
      CellColors[size_t(cell)] = c.*CellValues[cell];
  }
  if (PageVisible[pgInternet]) {
    chkUseProxy.Checked = c.UseProxy;
    edtProxyAddress.Text = c.ProxyAddress;
    edtProxyPort.Text = c.ProxyPort;
    chkUseProxyClick();
    cbEmailMethod.SelectCode(c.EmailMethod);
    cbEmailMethodChange();
    edtFromEmail.Text = c.FromEmail;
    edtMailServer.Text = c.MailServer;
    edtMailPort.Text = QString::number(c.MailPort);
    // Ticking the box runs its check, as a click would.
    chkMailSSL.Checked = c.MailSSL;
    if (chkMailSSL.Checked)
      chkMailSSLClick();
    chkMailServerLogin.Checked = c.MailLogin;
    edtMailAccount.Text = c.MailAccount;
    edtMailPassword.Text = c.MailPassword;
    chkMailServerLoginClick();
  }
}

QString TOptionsForm::ExistingFolderOrDefault(const QString& folder) const {
  if (!folder.isEmpty() && QDir(folder).exists())
    return folder;
  QString documents = FServices.DocumentsFolder;
  if (documents.isEmpty())
    documents = QDir::homePath();
  const QString fallback = QDir(documents).filePath(LoadStr(str::options::Tournaments));
  // A folder that cannot be made is stored all the same.
  QDir().mkpath(fallback);
  return fallback;
}

void TOptionsForm::SaveConfig() {
  TConfiguration& c = FConfig;
  if (PageVisible[pgGeneral]) {
    c.TournamentFolder = ExistingFolderOrDefault(edtTournamentFolder.Text);
    c.BackupFolder = ExistingFolderOrDefault(edtBackupFolder.Text);
    c.SetScreenSize = chkSetScreenSize.Checked;
    c.WColWidths = chkWColWidths.Checked;
    c.DatumDisplay = cbDate.ItemIndex;
    c.TimeFormat = cbTime.ItemIndex;
    // -1 (nothing chosen) wraps to a style no branch names, so it formats as style 0.
    SetDateDisplayStyle(static_cast<uint8_t>(c.DatumDisplay));
    SetTimeDisplayStyle(static_cast<uint8_t>(c.TimeFormat));
    c.PhonePrefix = edtPrefix.Text;
    c.PhoneComport = cbComport.HasSelection() ? cbComport.SelectedText() : QStringLiteral("COM1");
    c.ScoreSheetShading = cbShoreSheetShading.ItemIndex;
    c.CountryCode = edtCountryCode.Text;
  }
  if (PageVisible[pgNames]) {
    c.NaamDisplay = rgNameDisplay.ItemIndex;
    c.LastNameFormat = rgLastNameFormat.ItemIndex;
    c.FirstNameFormat = rgFirstNameFormat.ItemIndex;
  }
  if (PageVisible[pgMatchColors]) {
    c.MatchLine = chkMatchLine.Checked;
    c.ShowMatchColors = chkKleuren.Checked;
    c.ShowMatchFlags = chkShowMatchFlags.Checked;
    for (int cell = 0; cell < ColorCellCount; ++cell)
      c.*CellValues[cell] = CellColors[size_t(cell)];
  }
  if (PageVisible[pgInternet]) {
    c.ProxyAddress = edtProxyAddress.Text;
    c.ProxyPort = edtProxyPort.Text;
    c.EmailMethod = int(cbEmailMethod.SelectedCode(0));
    c.FromEmail = edtFromEmail.Text;
    c.MailServer = edtMailServer.Text;
    bool isNumber = false;
    const int port = edtMailPort.Text.trimmed().toInt(&isNumber);
    c.MailPort = isNumber ? port : 25;
    c.MailSSL = chkMailSSL.Checked;
    c.MailLogin = chkMailServerLogin.Checked;
    c.MailAccount = edtMailAccount.Text;
    c.MailPassword = edtMailPassword.Text;
    c.UseProxy = chkUseProxy.Checked;
  }
  c.Save();
}

TApplyResult TOptionsForm::Button1Click() {
  if (edtCountryCode.Text.startsWith(u'0'))
    return TApplyResult::Failure(LoadStr(str::options::BadCountryCode), &edtCountryCode, pgGeneral);
  SaveConfig();
  return TApplyResult::Success();
}

void TOptionsForm::Button3Click() {
  chkSetScreenSize.Checked = false;
  chkWColWidths.Checked = false;
  chkKleuren.Checked = true;
  CellColors[ccNW] = clBlue;
  CellColors[ccNWS] = clAqua;
  CellColors[ccWS] = clGreen;
  CellColors[ccWSS] = clLime;
  CellColors[ccAW] = clBlack;
  CellColors[ccAWS] = clWhite;
  CellColors[ccBT] = clRed;
  chkMaxWedstrijden.Checked = true;
  chkMaxWedstrijdenClick();
  edtMaxMatches.SetValue(Program().DefaultMaxMatchesPerDay);
  edtMaxMatchesPerEvent.SetValue(Program().DefaultMaxMatchesPerEventPerDay);
  edtMaxsingles.SetValue(Program().DefaultMaxSinglesPerDay);
}

void TOptionsForm::Button5Click() {
  FUI.ShowMessage(TMessageKind::Information, LoadStr(str::options::NoMailSettings));
}

void TOptionsForm::Button4Click() {
  const QString folder =
      FUI.ChooseFolder(LoadStr(str::options::TournamentFolderTitle), edtTournamentFolder.Text);
  if (!folder.isEmpty())
    edtTournamentFolder.Text = folder;
}

void TOptionsForm::Button6Click() {
  const QString folder = FUI.ChooseFolder(LoadStr(str::options::BackupFolderTitle), edtBackupFolder.Text);
  if (!folder.isEmpty())
    edtBackupFolder.Text = folder;
}

QString TOptionsForm::SslHelpUrl() const {
  // The setting may be a bare host or a whole address; only its host is used.
  const QUrl site = QUrl::fromUserInput(FServices.OrganizationWebsite.trimmed());
  if (!site.isValid() || site.host().isEmpty())
    return {};
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(site.host());
  url.setPath(QStringLiteral("/link/redirect.aspx"));
  url.setQuery(QStringLiteral("id=sslmail"));
  return url.toString(QUrl::FullyEncoded);
}

void TOptionsForm::btnSSLClick() {
  const QString url = SslHelpUrl();
  if (!url.isEmpty())
    FUI.OpenUrl(url);
}

void TOptionsForm::ColorCellClick(TColorCell cell) {
  if (const std::optional<int32_t> color = FUI.ChooseColor(CellColors[cell]))
    CellColors[cell] = *color;
}

void TOptionsForm::cbEmailMethodChange() {
  pnlEmailVisible = cbEmailMethod.ItemIndex == 0;
}

void TOptionsForm::chkUseProxyClick() {
  EnableWith(chkUseProxy.Checked, {&edtProxyAddress, &edtProxyPort});
}

void TOptionsForm::chkMailServerLoginClick() {
  EnableWith(chkMailServerLogin.Checked, {&edtMailAccount, &edtMailPassword});
  if (!chkMailServerLogin.Checked) {
    edtMailAccount.Text.clear();
    edtMailPassword.Text.clear();
  }
}

void TOptionsForm::chkMailSSLClick() {
  if (!chkMailSSL.Checked || FServices.TlsAvailable)
    return;
  FUI.ShowMessage(TMessageKind::Information, LoadStr(str::options::NoTls));
  chkMailSSL.Checked = false;
  btnSSLClick();
}

void TOptionsForm::chkMaxWedstrijdenClick() {
  EnableWith(chkMaxWedstrijden.Checked, {&edtMaxMatches, &edtMaxMatchesPerEvent, &edtMaxsingles});
}
