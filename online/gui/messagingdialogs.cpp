#include "online/gui/messagingdialogs.h"

#include "model/messages/mailtemplate.h"
#include "model/people/player.h"
#include "online/mailplayersform.h"
#include "online/matchmailforms.h"
#include "online/messagewizardform.h"
#include "online/playermail.h"
#include "online/playernotwarnedform.h"
#include "controls/htmlhelp.h"
#include "controls/listpictures.h"
#include "online/gui/mailpagebrowser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---- Select variable ------------------------------------------------------------------------

TfrmSelectMailVariable::TfrmSelectMailVariable(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select variable"));
  auto* layout = new QVBoxLayout(this);
  FList = new QListWidget(this);
  FList->addItems(MailVariables());
  layout->addWidget(FList);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSelectMailVariable::Take);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FList, &QListWidget::itemDoubleClicked, this, &TfrmSelectMailVariable::Take);
}

void TfrmSelectMailVariable::Take() {
  if (!FList->currentItem())
    return;
  Variable = FList->currentItem()->text();
  accept();
}

// ---- Mail Players ---------------------------------------------------------------------------

TfrmMailPlayers::TfrmMailPlayers(TMailPlayersForm& form, QWidget* parent) : QDialog(parent), F(form) {
  resize(900, 600);
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  layout->addWidget(tabs);

  auto* mail = new QWidget;
  auto* mailLayout = new QHBoxLayout(mail);
  auto* left = new QVBoxLayout;
  auto* fields = new QFormLayout;
  FSubject = new QLineEdit(mail);
  FSubject->setObjectName(QStringLiteral("edtSubject"));
  fields->addRow(QStringLiteral("Subject:"), FSubject);
  FTemplate = new QComboBox(mail);
  FTemplate->setObjectName(QStringLiteral("cbTemplate"));
  fields->addRow(QStringLiteral("Template:"), FTemplate);
  left->addLayout(fields);
  left->addWidget(new QLabel(QStringLiteral("Body:"), mail));
  FBody = new QPlainTextEdit(mail);
  FBody->setObjectName(QStringLiteral("MemoBody"));
  left->addWidget(FBody, 1);
  auto* buttons = new QHBoxLayout;
  auto* variable = new QPushButton(QStringLiteral("Variable"), mail);
  auto* send = new QPushButton(QStringLiteral("Send"), mail);
  send->setObjectName(QStringLiteral("btnSend"));
  auto* close = new QPushButton(QStringLiteral("Close"), mail);
  buttons->addWidget(variable);
  buttons->addStretch();
  buttons->addWidget(send);
  buttons->addWidget(close);
  left->addLayout(buttons);
  mailLayout->addLayout(left, 2);
  auto* right = new QVBoxLayout;
  FSearch = new QLineEdit(mail);
  FSearch->setObjectName(QStringLiteral("edtName"));
  FSearch->setPlaceholderText(LoadStr(str::notwarned::Search));
  right->addWidget(FSearch);
  FPlayers = new QTreeWidget(mail);
  FPlayers->setObjectName(QStringLiteral("lvPlayer"));
  FPlayers->setHeaderLabels({QStringLiteral("Player")});
  FPlayers->setRootIsDecorated(false);
  right->addWidget(FPlayers, 1);
  FPreview = new TMailPageBrowser(F.UI(), mail);
  FPreview->setObjectName(QStringLiteral("HTMLMessage"));
  right->addWidget(FPreview, 2);
  mailLayout->addLayout(right, 3);
  tabs->addTab(mail, QStringLiteral("Mail"));

  auto* options = new QWidget;
  auto* optionsLayout = new QVBoxLayout(options);
  auto* choices = new QFormLayout;
  choices->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  FDays = new QComboBox(options);
  FDays->setObjectName(QStringLiteral("cbDays"));
  FDays->setMinimumWidth(220);
  choices->addRow(QStringLiteral("Show scheduled matches:"), FDays);
  FSelection = new QComboBox(options);
  FSelection->setObjectName(QStringLiteral("cbSelection"));
  FSelection->setMinimumWidth(220);
  choices->addRow(QStringLiteral("Selection:"), FSelection);
  FShowCourt = new QCheckBox(QStringLiteral("Show court"), options);
  FShowCourt->setObjectName(QStringLiteral("chkShowCourt"));
  FSkip = new QCheckBox(QStringLiteral("Skip players without matches"), options);
  FSkip->setObjectName(QStringLiteral("chkSkipNoMatches"));
  choices->addRow(FShowCourt);
  choices->addRow(FSkip);
  optionsLayout->addLayout(choices);
  FTemplates = new QTreeWidget(options);
  FTemplates->setObjectName(QStringLiteral("lvTemplate"));
  FTemplates->setHeaderLabels({QStringLiteral("Name")});
  FTemplates->setRootIsDecorated(false);
  optionsLayout->addWidget(FTemplates, 1);
  auto* deleteTemplate = new QPushButton(QStringLiteral("Delete"), options);
  auto* saveAs = new QPushButton(QStringLiteral("Save As"), options);
  auto* templateButtons = new QHBoxLayout;
  templateButtons->addStretch();
  templateButtons->addWidget(deleteTemplate);
  templateButtons->addWidget(saveAs);
  optionsLayout->addLayout(templateButtons);
  tabs->addTab(options, QStringLiteral("Options"));

  RefreshAll();

  connect(FSubject, &QLineEdit::textEdited, this, [this](const QString& text) { F.Subject = text; });
  connect(FBody, &QPlainTextEdit::textChanged, this, [this] {
    if (FFilling)
      return;
    F.SetBody(FBody->toPlainText());
    setWindowTitle(F.Caption());
    UpdatePreview();
  });
  connect(FSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
    F.SetSearchText(text);
    FillPlayers();
    UpdatePreview();
  });
  connect(FPlayers, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (FFilling || !item)
      return;
    F.SelectedPlayer = F.FilteredPlayerList()[FPlayers->indexOfTopLevelItem(item)];
    UpdatePreview();
  });
  connect(FTemplate, &QComboBox::activated, this, [this](int index) {
    F.ChooseTemplate(index);
    RefreshAll();
  });
  connect(FDays, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!FFilling)
      F.DayIndex = index, UpdatePreview();
  });
  connect(FSelection, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!FFilling)
      F.SelectionIndex = index, UpdatePreview();
  });
  connect(FShowCourt, &QCheckBox::toggled, this, [this](bool on) {
    F.ShowCourt = on;
    UpdatePreview();
  });
  connect(FSkip, &QCheckBox::toggled, this, [this](bool on) { F.SkipNoMatches = on; });
  connect(tabs, &QTabWidget::currentChanged, this, [this] { UpdatePreview(); });
  connect(variable, &QPushButton::clicked, this, &TfrmMailPlayers::ChooseVariable);
  connect(saveAs, &QPushButton::clicked, this, [this] {
    F.SaveAs();
    RefreshAll();
  });
  connect(deleteTemplate, &QPushButton::clicked, this, [this] {
    const int row = FTemplates->currentItem() ? FTemplates->indexOfTopLevelItem(FTemplates->currentItem()) : -1;
    if (row >= 0 && F.DeleteTemplate(F.TemplateAt(row + 1)))
      RefreshAll();
  });
  connect(send, &QPushButton::clicked, this, [this] {
    if (F.Send())
      accept();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  FBody->setFocus();
}

void TfrmMailPlayers::RefreshAll() {
  FFilling = true;
  FSubject->setText(F.Subject);
  FSubject->setEnabled(F.SubjectEnabled());
  if (FBody->toPlainText() != F.Body())
    FBody->setPlainText(F.Body());
  FDays->clear();
  FDays->addItems(F.DayItems());
  FDays->setCurrentIndex(F.DayIndex);
  FSelection->clear();
  FSelection->addItems(F.SelectionItems());
  FSelection->setCurrentIndex(F.SelectionIndex);
  FShowCourt->setChecked(F.ShowCourt);
  FSkip->setChecked(F.SkipNoMatches);
  FFilling = false;
  FillTemplates();
  FillPlayers();
  setWindowTitle(F.Caption());
  UpdatePreview();
}

void TfrmMailPlayers::FillTemplates() {
  FTemplate->clear();
  FTemplate->addItems(F.TemplateItems());
  FTemplate->setCurrentIndex(F.TemplateIndex);
  FTemplates->clear();
  const QStringList items = F.TemplateItems();
  for (int i = 1; i < items.size(); ++i) {
    auto* item = new QTreeWidgetItem(FTemplates, {items[i]});
    if (F.SelectedTemplate && F.TemplateAt(i) == F.SelectedTemplate)
      FTemplates->setCurrentItem(item);
  }
}

void TfrmMailPlayers::FillPlayers() {
  FFilling = true;
  FPlayers->clear();
  for (TPlayer* player : F.FilteredPlayerList()) {
    auto* item = new QTreeWidgetItem(FPlayers, {player->LFName()});
    item->setIcon(0, listpictures::Icon(listpictures::PlayerPicture(player->Gender)));
    if (player == F.SelectedPlayer)
      FPlayers->setCurrentItem(item);
  }
  FFilling = false;
}

void TfrmMailPlayers::UpdatePreview() {
  if (!FFilling)
    FPreview->setHtml(F.PreviewHtml());
}

void TfrmMailPlayers::ChooseVariable() {
  TfrmSelectMailVariable select(this);
  if (select.exec() == QDialog::Accepted) {
    QTextCursor cursor = FBody->textCursor();
    cursor.insertText(select.Variable);
  }
  FBody->setFocus();
}

// However the dialog ends (Send, Close, Escape, the window's close box), the edited template
// is kept.
void TfrmMailPlayers::done(int result) {
  F.SaveCurrentTemplate();
  QDialog::done(result);
}

// ---- Send Messages --------------------------------------------------------------------------

TfrmMessageWizard::TfrmMessageWizard(TMessageWizardForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Send Messages"));
  resize(560, 420);
  auto* layout = new QVBoxLayout(this);
  FTitle = new QLabel(this);
  FTitle->setStyleSheet(QStringLiteral("font-weight:bold; font-size:12pt;"));
  FSubtitle = new QLabel(this);
  layout->addWidget(FTitle);
  layout->addWidget(FSubtitle);
  FPages = new QStackedWidget(this);
  layout->addWidget(FPages, 1);

  auto* email = new QWidget;
  auto* emailLayout = new QVBoxLayout(email);
  FEmailCount = new QLabel(email);
  emailLayout->addWidget(FEmailCount);
  FNoConfirmation = new QRadioButton(QStringLiteral("No confirmation"), email);
  FWebConfirmation = new QRadioButton(QStringLiteral("Website confirmation"), email);
  // Two choices on one page: each pair excludes only its own partner.
  auto* confirmation = new QButtonGroup(email);
  confirmation->addButton(FNoConfirmation);
  confirmation->addButton(FWebConfirmation);
  emailLayout->addWidget(FNoConfirmation);
  emailLayout->addWidget(FWebConfirmation);
  auto* explanation = new QLabel(LoadStr(str::messagewizard::WebsiteExplanation), email);
  explanation->setWordWrap(true);
  emailLayout->addWidget(explanation);
  FWarn = new QCheckBox(LoadStr(str::messagewizard::SetWarned), email);
  FWarn->setObjectName(QStringLiteral("chkWarn"));
  emailLayout->addWidget(FWarn);
  if (F.EmailMethod() == 0) {
    auto* limit = new QLabel(LoadStr(str::messagewizard::SmtpLimit), email);
    limit->setWordWrap(true);
    emailLayout->addWidget(limit);
    FMaxEmails = new QSpinBox(email);
    FMaxEmails->setObjectName(QStringLiteral("edtMaxEmails"));
    FMaxEmails->setRange(0, 9999);
    FMaxEmails->setValue(F.MaxEmails);
    FMaxEmails->setMaximumWidth(100);
    emailLayout->addWidget(FMaxEmails);
    emailLayout->addWidget(new QLabel(LoadStr(str::messagewizard::FromAddress), email));
    FOrganizer = new QRadioButton(F.OrganizerCaption(), email);
    FProgramOptions = new QRadioButton(F.ProgramOptionsCaption(), email);
    auto* sender = new QButtonGroup(email);
    sender->addButton(FOrganizer);
    sender->addButton(FProgramOptions);
    emailLayout->addWidget(FOrganizer);
    emailLayout->addWidget(FProgramOptions);
    (F.UseProgramOptionsAddress ? FProgramOptions : FOrganizer)->setChecked(true);
    connect(FMaxEmails, &QSpinBox::valueChanged, this, [this](int value) { F.MaxEmails = value; });
    connect(FProgramOptions, &QRadioButton::toggled, this, [this](bool on) { F.UseProgramOptionsAddress = on; });
  } else {
    FMaxEmails = nullptr;
    FOrganizer = FProgramOptions = nullptr;
    const bool gmail = F.EmailMethod() == 1;
    auto* heading = new QLabel(LoadStr(gmail ? str::messagewizard::Gmail : str::messagewizard::Office), email);
    heading->setStyleSheet(QStringLiteral("font-weight:bold;"));
    emailLayout->addWidget(heading);
    auto* text = new QLabel(LoadStr(gmail ? str::messagewizard::GmailText : str::messagewizard::OfficeText), email);
    text->setWordWrap(true);
    emailLayout->addWidget(text);
  }
  emailLayout->addStretch();
  FPages->addWidget(email);

  auto sendingPage = [this](QProgressBar*& bar) {
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new QLabel(LoadStr(str::messagewizard::Sending), page));
    bar = new QProgressBar(page);
    pageLayout->addWidget(bar);
    pageLayout->addStretch();
    FPages->addWidget(page);
  };
  sendingPage(FEmailBar);

  auto* sms = new QWidget;
  auto* smsLayout = new QVBoxLayout(sms);
  FSMSCount = new QLabel(sms);
  smsLayout->addWidget(FSMSCount);
  auto* credits = new QLabel(LoadStr(str::messagewizard::SMSCredits), sms);
  credits->setWordWrap(true);
  smsLayout->addWidget(credits);
  // A link label: the click goes to the form, which opens the site through the desk.
  auto* link = new QLabel(QStringLiteral("<a href=\"#\">") + F.WebsiteHost().toHtmlEscaped() + QStringLiteral("</a>"), sms);
  link->setObjectName(QStringLiteral("lblWebsite"));
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  smsLayout->addWidget(link);
  FWarnSMS = new QCheckBox(LoadStr(str::messagewizard::SetWarned), sms);
  FWarnSMS->setObjectName(QStringLiteral("chkWarnSMS"));
  smsLayout->addWidget(FWarnSMS);
  smsLayout->addStretch();
  FPages->addWidget(sms);
  sendingPage(FSMSBar);

  auto* summary = new QWidget;
  auto* summaryLayout = new QVBoxLayout(summary);
  FSummary = new QLabel(summary);
  summaryLayout->addWidget(FSummary);
  summaryLayout->addStretch();
  FPages->addWidget(summary);

  auto* buttons = new QHBoxLayout;
  FBack = new QPushButton(QStringLiteral("< Back"), this);
  FNext = new QPushButton(this);
  FNext->setObjectName(QStringLiteral("btnNext"));
  FCancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  connect(help, &QPushButton::clicked, this, [] { HTMLHelp().ShowContents(); });
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(FBack);
  buttons->addWidget(FNext);
  buttons->addWidget(FCancel);
  layout->addLayout(buttons);

  F.Changed = [this] { Refresh(); };
  connect(FNoConfirmation, &QRadioButton::toggled, this, [this](bool on) {
    F.SetWebConfirmation(!on);
    Refresh();
  });
  connect(FWarn, &QCheckBox::toggled, this, [this](bool on) { F.Warn = on; });
  connect(FWarnSMS, &QCheckBox::toggled, this, [this](bool on) { F.WarnSMS = on; });
  connect(link, &QLabel::linkActivated, this, [this] { F.OpenSMSWebsite(); });
  connect(FNext, &QPushButton::clicked, this, [this] {
    if (F.Next())
      accept();
  });
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  Refresh();
}

void TfrmMessageWizard::Refresh() {
  FTitle->setText(F.Title());
  FSubtitle->setText(F.Subtitle());
  FPages->setCurrentIndex(F.Page());
  FEmailCount->setText(F.EmailCountText());
  FSMSCount->setText(F.SMSCountText());
  {
    const QSignalBlocker a(FNoConfirmation), b(FWebConfirmation), c(FWarn), d(FWarnSMS);
    FWebConfirmation->setChecked(F.WebConfirmation());
    FNoConfirmation->setChecked(!F.WebConfirmation());
    FWarn->setEnabled(F.WarnEnabled());
    FWarn->setChecked(F.Warn);
    FWarnSMS->setChecked(F.WarnSMS);
  }
  for (QProgressBar* bar : {FEmailBar, FSMSBar}) {
    bar->setMaximum(std::max(1, F.ProgressMax));
    bar->setValue(F.ProgressPos);
  }
  FSummary->setText(LoadStr(str::messagewizard::EmailsSent) + u' ' + QString::number(F.EmailSent) + u'\n' +
                    LoadStr(str::messagewizard::SMSSent) + u' ' + QString::number(F.SMSSent) + u'\n' +
                    LoadStr(str::messagewizard::CreditsLeft) + u' ' + F.CreditsLeftText());
  FNext->setText(F.NextCaption());
  FBack->setEnabled(F.BackEnabled());
  FCancel->setEnabled(F.CancelEnabled());
}

void TfrmMessageWizard::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_L &&
      event->modifiers() == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
    F.CopyLog();
    return;
  }
  QDialog::keyPressEvent(event);
}

// ---- the two match e-mails ------------------------------------------------------------------

namespace {
// Subject, header, hint and footer of both match e-mails; the rest is the caller's.
QFormLayout* MatchMailLayout(QDialog& dialog, QString& subject, QString& header, QString& footer, const QString& hint) {
  dialog.resize(620, 540);
  auto* layout = new QFormLayout(&dialog);
  auto* edit = new QLineEdit(subject, &dialog);
  edit->setObjectName(QStringLiteral("edtSubject"));
  QObject::connect(edit, &QLineEdit::textEdited, &dialog, [&subject](const QString& text) { subject = text; });
  layout->addRow(QStringLiteral("Subject:"), edit);
  auto* headerEdit = new QPlainTextEdit(header, &dialog);
  headerEdit->setObjectName(QStringLiteral("MemoHeader"));
  QObject::connect(headerEdit, &QPlainTextEdit::textChanged, &dialog,
                   [&header, headerEdit] { header = headerEdit->toPlainText(); });
  layout->addRow(QStringLiteral("Header:"), headerEdit);
  layout->addRow(new QLabel(hint, &dialog));
  auto* footerEdit = new QPlainTextEdit(footer, &dialog);
  footerEdit->setObjectName(QStringLiteral("MemoFooter"));
  QObject::connect(footerEdit, &QPlainTextEdit::textChanged, &dialog,
                   [&footer, footerEdit] { footer = footerEdit->toPlainText(); });
  layout->addRow(QStringLiteral("Footer:"), footerEdit);
  return layout;
}

void AddSendCancel(QDialog& dialog, QFormLayout* layout, std::function<void()> send) {
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("Send"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, send] {
    send();
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addRow(buttons);
}

QCheckBox* Check(QDialog& dialog, QFormLayout* layout, const QString& caption, bool& value) {
  auto* box = new QCheckBox(caption, &dialog);
  box->setChecked(value);
  QObject::connect(box, &QCheckBox::toggled, &dialog, [&value](bool on) { value = on; });
  layout->addRow(box);
  return box;
}
}  // namespace

TfrmMailAllMatches::TfrmMailAllMatches(TMailAllMatchesForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(LoadStr(str::matchmail::AllMatchesCaption));
  QFormLayout* layout = MatchMailLayout(*this, F.Subject, F.Header, F.Footer, LoadStr(str::matchmail::AllMatchesHint));
  auto* days = new QComboBox(this);
  days->setObjectName(QStringLiteral("cbDays"));
  days->addItems(F.DayItems());
  days->setCurrentIndex(F.DayIndex);
  connect(days, &QComboBox::currentIndexChanged, this, [this](int index) { F.DayIndex = index; });
  layout->addRow(QStringLiteral("Show scheduled matches:"), days);
  Check(*this, layout, LoadStr(str::matchmail::SkipNoMatches), F.SkipNoMatches);
  Check(*this, layout, F.ShowCourtCaption(), F.ShowCourt);
  AddSendCancel(*this, layout, [this] { F.Send(); });
}

TfrmEersteTijdenMail::TfrmEersteTijdenMail(TEersteTijdenMailForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(LoadStr(str::matchmail::FirstMatchCaption));
  QFormLayout* layout = MatchMailLayout(*this, F.Subject, F.Header, F.Footer, LoadStr(str::matchmail::FirstMatchHint));
  Check(*this, layout, F.ShowCourtCaption(), F.ShowCourt);
  Check(*this, layout, LoadStr(str::matchmail::ShowNextMatch), F.NextMatch)->setObjectName(QStringLiteral("chkNextMatch"));
  AddSendCancel(*this, layout, [this] { F.Send(); });
}

// ---- Not Warned -----------------------------------------------------------------------------

TfrmPlayerNotWarned::TfrmPlayerNotWarned(TPlayerNotWarnedForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setObjectName(QStringLiteral("frmPlayerNotWarned"));
  setWindowTitle(LoadStr(str::notwarned::Caption));
  resize(900, 500);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QToolBar(QStringLiteral("Match"), this);
  bar->setObjectName(QStringLiteral("dxBarMatch"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(bar);
  auto* top = new QHBoxLayout;
  FSearch = new QLineEdit(this);
  FSearch->setObjectName(QStringLiteral("edtSearch"));
  FSearch->setPlaceholderText(LoadStr(str::notwarned::Search));
  FShowSent = new QCheckBox(LoadStr(str::notwarned::ShowSent), this);
  FShowSent->setObjectName(QStringLiteral("chkShowSent"));
  FShowSent->setChecked(F.ShowSentMessages);
  top->addWidget(FSearch);
  top->addWidget(FShowSent);
  layout->addLayout(top);
  FList = new QTreeWidget(this);
  FList->setObjectName(QStringLiteral("lvPlayer"));
  FList->setRootIsDecorated(false);
  FList->setUniformRowHeights(true);
  FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FList->setHeaderLabels({QString(), QStringLiteral("Player"), QStringLiteral("Event"), QStringLiteral("Time"),
                          QStringLiteral("Previous time"), QStringLiteral("Mobile"), QStringLiteral("Home"),
                          QStringLiteral("Office")});
  const int widths[] = {24, 160, 100, 165, 165, 100, 90, 90};
  for (int column = 0; column < int(std::size(widths)); ++column)
    FList->setColumnWidth(column, widths[column]);
  layout->addWidget(FList, 1);

  // The tool bar's buttons; the ones on the selected rows refresh the icons in place, so the
  // rows keep their place until the list is filled again.
  auto add = [this, bar](const char* name, const QString& caption, std::function<void()> run) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
  };
  add("btnPrint", QStringLiteral("Print"), [] {});
  add("btnMatchProperties", QStringLiteral("Match Properties"), [this] { MatchProperties(); });
  add("btnShowDraw", QStringLiteral("Show Draw"), [this] {
    if (const int32_t row = SelectedRow(); row >= 0) {
      F.ShowDraw(row);
      accept();
    }
  });
  add("btnShowMatch", QStringLiteral("Show Match"), [this] { ShowMatch(); });
  add("btnSetWarned", QStringLiteral("Set Warned"), [this] {
    F.SetWarned(SelectedRows());
    UpdateIcons();
  });
  add("btnEmail", QStringLiteral("Email"), [this] {
    F.Email(SelectedRows());
    UpdateIcons();
  });
  add("btnSMS", QStringLiteral("SMS"), [this] {
    F.SMS(SelectedRows());
    UpdateIcons();
  });
  add("btnClose", QStringLiteral("Close"), [this] { reject(); });
  connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { MatchProperties(); });
  connect(FSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
    F.SearchText = text;
    F.FillList();
    FillRows();
  });
  connect(FShowSent, &QCheckBox::toggled, this, [this](bool on) {
    F.ShowSentMessages = on;
    F.FillList();
    FillRows();
  });
}

QIcon TfrmPlayerNotWarned::RowIcon(int32_t icon) {
  switch (icon) {
    case TPlayerNotWarnedForm::iconEmail:
      return listpictures::Icon(listpictures::EmailSent);
    case TPlayerNotWarnedForm::iconSMS:
      return listpictures::Icon(listpictures::SmsSent);
    case TPlayerNotWarnedForm::iconTimeChanged:
      return listpictures::Icon(listpictures::TimeChanged);
    case TPlayerNotWarnedForm::iconCancelled:
      return listpictures::Icon(listpictures::Cancelled);
    case TPlayerNotWarnedForm::iconWarned:
      return listpictures::Icon(listpictures::Confirmed);
    default:
      return QIcon();
  }
}

void TfrmPlayerNotWarned::FillRows() {
  FList->clear();
  for (const TPlayerNotWarnedForm::TRow& row : F.Rows) {
    auto* item = new QTreeWidgetItem(FList, {QString(), row.Player, row.Event, row.Time, row.PreviousTime, row.Mobile,
                                             row.Home, row.Office});
    item->setIcon(0, RowIcon(row.Icon));
    item->setData(0, Qt::UserRole, int(row.Icon));
  }
}

void TfrmPlayerNotWarned::UpdateIcons() {
  for (int i = 0; i < FList->topLevelItemCount() && i < int(F.Rows.size()); ++i) {
    QTreeWidgetItem* item = FList->topLevelItem(i);
    item->setIcon(0, RowIcon(F.Rows[size_t(i)].Icon));
    item->setData(0, Qt::UserRole, int(F.Rows[size_t(i)].Icon));
  }
}

std::vector<int32_t> TfrmPlayerNotWarned::SelectedRows() const {
  std::vector<int32_t> rows;
  for (int i = 0; i < FList->topLevelItemCount(); ++i)
    if (FList->topLevelItem(i)->isSelected())
      rows.push_back(i);
  return rows;
}

int32_t TfrmPlayerNotWarned::SelectedRow() const {
  QTreeWidgetItem* current = FList->currentItem();
  if (current && current->isSelected())
    return FList->indexOfTopLevelItem(current);
  const std::vector<int32_t> rows = SelectedRows();
  return rows.empty() ? -1 : rows.front();
}

void TfrmPlayerNotWarned::MatchProperties() {
  if (const int32_t row = SelectedRow(); row >= 0) {
    F.MatchProperties(row);
    UpdateIcons();
  }
}

void TfrmPlayerNotWarned::ShowMatch() {
  if (const int32_t row = SelectedRow(); row >= 0) {
    F.ShowMatch(row);
    accept();
  }
}

void TfrmPlayerNotWarned::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    ShowMatch();
    return;
  }
  // Escape closes, as the dialog does by itself.
  QDialog::keyPressEvent(event);
}

bool TfrmPlayerNotWarned::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    F.Activate();
    FillRows();
  }
  return QDialog::event(event);
}
