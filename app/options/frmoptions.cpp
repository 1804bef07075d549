#include "app/options/frmoptions.h"

#include "controls/formbinder.h"
#include "controls/htmlhelp.h"
#include "foundation/korvelmail.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QColor CellColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// A radio group over a choice field: the field's index is the checked button.
QGroupBox* RadioGroup(const QString& caption, TChoiceField& field, TFormBinder& binder, QWidget* parent) {
  auto* box = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < field.Count(); ++i) {
    auto* radio = new QRadioButton(field.Items[size_t(i)].Text, box);
    group->addButton(radio, i);
    layout->addWidget(radio);
    binder.OnClick(radio, [&field, i] { field.ItemIndex = i; });
  }
  binder.AddRefresh([group, &field] {
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
      button->setChecked(group->id(button) == field.ItemIndex);
    group->setExclusive(true);
  });
  return box;
}
}  // namespace

TfrmOptions::TfrmOptions(TConfiguration& configuration, IUserInterface& ui, TOptionsForm::TServices services,
                         QWidget* parent)
    : QDialog(parent), FForm(configuration, ui, std::move(services)) {
  setWindowTitle(LoadStr(str::options::Caption));
  setObjectName(QStringLiteral("frmOptions"));
  FForm.FormCreate();
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  FBinder = std::make_unique<TFormBinder>(ui, PageControl1);
  PageControl1->addTab(BuildGeneral(), TOptionsForm::PageCaption(TOptionsForm::pgGeneral));
  PageControl1->addTab(BuildNames(), TOptionsForm::PageCaption(TOptionsForm::pgNames));
  PageControl1->addTab(BuildMatchColors(), TOptionsForm::PageCaption(TOptionsForm::pgMatchColors));
  PageControl1->addTab(BuildScheduling(), TOptionsForm::PageCaption(TOptionsForm::pgScheduling));
  PageControl1->addTab(BuildInternet(), TOptionsForm::PageCaption(TOptionsForm::pgInternet));
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { FForm.PageIndex = index; });
  FBinder->AddRefresh([this] {
    for (int page = 0; page < TOptionsForm::PageCount; ++page)
      PageControl1->setTabVisible(page, FForm.PageVisible[size_t(page)]);
    PageControl1->setCurrentIndex(FForm.PageIndex);
    pnlEmail->setVisible(FForm.pnlEmailVisible);
    for (int cell = 0; cell < TOptionsForm::ColorCellCount; ++cell) {
      QPalette palette = FCells[size_t(cell)]->palette();
      palette.setColor(QPalette::WindowText, CellColor(FForm.CellColors[size_t(cell)]));
      FCells[size_t(cell)]->setPalette(palette);
      FCells[size_t(cell)]->setVisible(FForm.ColorGridVisible);
    }
  });

  Button3 = new QPushButton(QStringLiteral("Default"), this);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Cancel"), this);
  FBinder->OnClick(Button3, [this] { FForm.Button3Click(); });
  FBinder->OnClick(Button1, [this] {
    if (FBinder->Apply(FForm.Button1Click()))
      accept();
  });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button3);
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  InstallHelpKey(this, [this] { return CurrentHelpContext(); });
  FBinder->Refresh();
}

TfrmOptions::~TfrmOptions() = default;

int TfrmOptions::CurrentHelpContext() const {
  return TOptionsForm::HelpContext(PageControl1->currentIndex());
}

bool TfrmOptions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress)
    for (int cell = 0; cell < TOptionsForm::ColorCellCount; ++cell)
      if (watched == FCells[size_t(cell)]) {
        FBinder->Run([this, cell] { FForm.ColorCellClick(TOptionsForm::TColorCell(cell)); });
        return true;
      }
  return QDialog::eventFilter(watched, event);
}

void TfrmOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Run([this] { FForm.FormShow(); });
}

QWidget* TfrmOptions::BuildGeneral() {
  auto* page = new QWidget;
  auto* tournamentFolder = new QLineEdit(page);
  tournamentFolder->setObjectName(QStringLiteral("edtTournamentFolder"));
  auto* backupFolder = new QLineEdit(page);
  backupFolder->setObjectName(QStringLiteral("edtBackupFolder"));
  auto* browseTournament = new QPushButton(QStringLiteral("Browse"), page);
  auto* browseBackup = new QPushButton(QStringLiteral("Browse"), page);
  auto* screenSize = new QCheckBox(QStringLiteral("Remember Height"), page);
  auto* colWidths = new QCheckBox(QStringLiteral("Remember Width"), page);
  auto* date = new QComboBox(page);
  date->setObjectName(QStringLiteral("cbDate"));
  auto* time = new QComboBox(page);
  time->setObjectName(QStringLiteral("cbTime"));
  auto* countryCode = new QLineEdit(page);
  countryCode->setObjectName(QStringLiteral("edtCountryCode"));
  auto* prefix = new QLineEdit(page);
  auto* comport = new QComboBox(page);
  comport->setObjectName(QStringLiteral("cbComport"));
  auto* shading = new QComboBox(page);
  auto* dateLabel = new QLabel(QStringLiteral("Date Format:"), page);
  auto* shadingLabel = new QLabel(QStringLiteral("Scoresheet Shading:"), page);

  TFormBinder& b = *FBinder;
  b.Bind(FForm.edtTournamentFolder, tournamentFolder);
  b.Bind(FForm.edtBackupFolder, backupFolder);
  b.Bind(FForm.chkSetScreenSize, screenSize);
  b.Bind(FForm.chkWColWidths, colWidths);
  b.Bind(FForm.cbDate, date);
  b.Follow(FForm.cbDate, dateLabel);
  b.Bind(FForm.cbTime, time);
  b.Bind(FForm.edtCountryCode, countryCode);
  b.Bind(FForm.edtPrefix, prefix);
  b.Bind(FForm.cbComport, comport);
  b.Bind(FForm.cbShoreSheetShading, shading);
  b.Follow(FForm.cbShoreSheetShading, shadingLabel);
  b.OnClick(browseTournament, [this] { FForm.Button4Click(); });
  b.OnClick(browseBackup, [this] { FForm.Button6Click(); });

  auto* tournamentRow = new QHBoxLayout;
  tournamentRow->addWidget(tournamentFolder);
  tournamentRow->addWidget(browseTournament);
  auto* backupRow = new QHBoxLayout;
  backupRow->addWidget(backupFolder);
  backupRow->addWidget(browseBackup);
  auto* form = new QFormLayout(page);
  form->addRow(QStringLiteral("Default Tournament Folder:"), tournamentRow);
  form->addRow(QStringLiteral("Default Backup Folder:"), backupRow);
  form->addRow(screenSize);
  form->addRow(colWidths);
  form->addRow(dateLabel, date);
  form->addRow(QStringLiteral("Time Format:"), time);
  form->addRow(QStringLiteral("Country code:"), countryCode);
  form->addRow(QStringLiteral("Phone Prefix:"), prefix);
  form->addRow(QStringLiteral("Phone Comport:"), comport);
  form->addRow(shadingLabel, shading);
  return page;
}

QWidget* TfrmOptions::BuildNames() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(RadioGroup(QStringLiteral("Order"), FForm.rgNameDisplay, *FBinder, page));
  layout->addWidget(RadioGroup(QStringLiteral("Last Name"), FForm.rgLastNameFormat, *FBinder, page));
  layout->addWidget(RadioGroup(QStringLiteral("First Name"), FForm.rgFirstNameFormat, *FBinder, page));
  return page;
}

QWidget* TfrmOptions::BuildMatchColors() {
  auto* page = new QWidget;
  auto* matchLine = new QCheckBox(QStringLiteral("Draw line between match times"), page);
  auto* colors = new QCheckBox(QStringLiteral("Use colors in match overview"), page);
  auto* flags = new QCheckBox(QStringLiteral("Show flags in match overview"), page);
  FBinder->Bind(FForm.chkMatchLine, matchLine);
  FBinder->Bind(FForm.chkKleuren, colors);
  FBinder->Bind(FForm.chkShowMatchFlags, flags);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(matchLine);
  layout->addWidget(colors);
  layout->addWidget(flags);
  // The colour grid is kept but not shown; each cell picks its colour on a click.
  auto* grid = new QGridLayout;
  for (int cell = 0; cell < TOptionsForm::ColorCellCount; ++cell) {
    auto* label = new QLabel(QStringLiteral("AaBb"), page);
    label->installEventFilter(this);
    FCells[size_t(cell)] = label;
    grid->addWidget(label, cell / 2, cell % 2);
  }
  layout->addLayout(grid);
  layout->addStretch();
  return page;
}

QWidget* TfrmOptions::BuildScheduling() {
  auto* page = new QWidget;
  auto* remember = new QCheckBox(QStringLiteral("Remember maximum matches"), page);
  auto* perDay = new QSpinBox(page);
  auto* perEvent = new QSpinBox(page);
  auto* singles = new QSpinBox(page);
  auto* next = new QCheckBox(QStringLiteral("Check if next match is scheduled"), page);
  FBinder->Bind(FForm.chkMaxWedstrijden, remember);
  FBinder->OnChange(remember, [this] { FForm.chkMaxWedstrijdenClick(); });
  FBinder->Bind(FForm.edtMaxMatches, perDay);
  FBinder->Bind(FForm.edtMaxMatchesPerEvent, perEvent);
  FBinder->Bind(FForm.edtMaxsingles, singles);
  FBinder->Bind(FForm.chkScheduleNextMatch, next);
  auto* form = new QFormLayout(page);
  form->addRow(remember);
  form->addRow(QStringLiteral("Per day:"), perDay);
  form->addRow(QStringLiteral("Per event per day:"), perEvent);
  form->addRow(QStringLiteral("Singles per day:"), singles);
  form->addRow(next);
  return page;
}

QWidget* TfrmOptions::BuildInternet() {
  auto* page = new QWidget;
  TFormBinder& b = *FBinder;

  auto* proxyBox = new QGroupBox(QStringLiteral("Proxy Server"), page);
  auto* useProxy = new QCheckBox(QStringLiteral("Use a proxy server"), proxyBox);
  auto* proxyAddress = new QLineEdit(proxyBox);
  auto* proxyPort = new QLineEdit(proxyBox);
  auto* proxyAddressLabel = new QLabel(QStringLiteral("Address:"), proxyBox);
  auto* proxyPortLabel = new QLabel(QStringLiteral("Port:"), proxyBox);
  b.Bind(FForm.chkUseProxy, useProxy);
  b.OnChange(useProxy, [this] { FForm.chkUseProxyClick(); });
  b.Bind(FForm.edtProxyAddress, proxyAddress);
  b.Follow(FForm.edtProxyAddress, proxyAddressLabel);
  b.Bind(FForm.edtProxyPort, proxyPort);
  b.Follow(FForm.edtProxyPort, proxyPortLabel);
  auto* proxyForm = new QFormLayout(proxyBox);
  proxyForm->addRow(useProxy);
  proxyForm->addRow(proxyAddressLabel, proxyAddress);
  proxyForm->addRow(proxyPortLabel, proxyPort);

  auto* mailBox = new QGroupBox(QStringLiteral("Email"), page);
  auto* method = new QComboBox(mailBox);
  method->setObjectName(QStringLiteral("cbEmailMethod"));
  b.Bind(FForm.cbEmailMethod, method);
  b.OnChange(method, [this] { FForm.cbEmailMethodChange(); });
  pnlEmail = new QWidget(mailBox);
  pnlEmail->setObjectName(QStringLiteral("pnlEmail"));
  auto* from = new QLineEdit(pnlEmail);
  auto* server = new QLineEdit(pnlEmail);
  auto* port = new QLineEdit(pnlEmail);
  port->setObjectName(QStringLiteral("edtMailPort"));
  auto* ssl = new QCheckBox(QStringLiteral("This server requires an encrypted connection (SSL)"), pnlEmail);
  ssl->setObjectName(QStringLiteral("chkMailSSL"));
  auto* sslHelp = new QPushButton(QStringLiteral("Help"), pnlEmail);
  auto* login = new QCheckBox(QStringLiteral("My server requires authentication"), pnlEmail);
  login->setObjectName(QStringLiteral("chkMailServerLogin"));
  auto* account = new QLineEdit(pnlEmail);
  auto* password = new QLineEdit(pnlEmail);
  password->setObjectName(QStringLiteral("edtMailPassword"));
  password->setEchoMode(QLineEdit::Password);
  auto* accountLabel = new QLabel(QStringLiteral("Account Name:"), pnlEmail);
  auto* passwordLabel = new QLabel(QStringLiteral("Password:"), pnlEmail);
  auto* find = new QPushButton(QStringLiteral("Find"), pnlEmail);
  find->setVisible(false);  // no mail-account store to read on this system
  b.Bind(FForm.edtFromEmail, from);
  b.Bind(FForm.edtMailServer, server);
  b.Bind(FForm.edtMailPort, port);
  b.Bind(FForm.chkMailSSL, ssl);
  b.OnChange(ssl, [this] { FForm.chkMailSSLClick(); });
  b.OnClick(sslHelp, [this] { FForm.btnSSLClick(); });
  b.Bind(FForm.chkMailServerLogin, login);
  b.OnChange(login, [this] { FForm.chkMailServerLoginClick(); });
  b.Bind(FForm.edtMailAccount, account);
  b.Follow(FForm.edtMailAccount, accountLabel);
  b.Bind(FForm.edtMailPassword, password);
  b.Follow(FForm.edtMailPassword, passwordLabel);
  b.OnClick(find, [this] { FForm.Button5Click(); });
  auto* sslRow = new QHBoxLayout;
  sslRow->addWidget(ssl);
  sslRow->addWidget(sslHelp);
  auto* mailForm = new QFormLayout(pnlEmail);
  mailForm->setContentsMargins(0, 0, 0, 0);
  mailForm->addRow(QStringLiteral("From email address:"), from);
  mailForm->addRow(QStringLiteral("Outgoing mail (SMTP):"), server);
  mailForm->addRow(QStringLiteral("Port:"), port);
  mailForm->addRow(sslRow);
  mailForm->addRow(login);
  mailForm->addRow(accountLabel, account);
  mailForm->addRow(passwordLabel, password);
  mailForm->addRow(find);
  auto* mailLayout = new QFormLayout(mailBox);
  mailLayout->addRow(QStringLiteral("Method:"), method);
  mailLayout->addRow(pnlEmail);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(proxyBox);
  layout->addWidget(mailBox);
  layout->addStretch();
  return page;
}

TOptionsForm::TServices TfrmOptions::DesktopServices(const QString& organizationWebsite) {
  TOptionsForm::TServices services;
  services.DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QStringList modems =
      QDir(QStringLiteral("/dev"))
          .entryList({QStringLiteral("ttyACM*"), QStringLiteral("ttyUSB*")}, QDir::System);
  for (const QString& device : modems)
    services.ExtraPorts << QStringLiteral("/dev/") + device;
  services.TlsAvailable = TKorvelMail::TlsAvailable();
  services.OrganizationWebsite = organizationWebsite;
  return services;
}
