#include "federation/gui/frmqorresults.h"

#include "federation/gui/pageheader.h"
#include "federation/qorresultsform.h"
#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString TaskStateText(TQORResultsForm::TTaskState state) {
  switch (state) {
    case TQORResultsForm::TTaskState::Executing: return QObject::tr("Executing");
    case TQORResultsForm::TTaskState::Done: return QObject::tr("OK");
    case TQORResultsForm::TTaskState::Failed: return QObject::tr("Failed");
    case TQORResultsForm::TTaskState::None: break;
  }
  return {};
}

QCheckBox* NamedBox(const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QLatin1String(name));
  return box;
}
}  // namespace

TfrmQORResults::TfrmQORResults(TQORResultsForm& form, IUserInterface& ui, QWidget* owner)
    : QDialog(owner), FForm(form), FUI(ui) {
  setObjectName(QStringLiteral("frmQORResults"));
  setWindowTitle(tr("QOR Results"));
  auto* layout = new QVBoxLayout(this);
  AddPageHeader(layout, lblPageTitle, lblPageSubtitle);
  PageControl1 = new QStackedWidget;
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);

  // Page 0: the account and what is published.
  auto* account = new QWidget;
  account->setObjectName(QStringLiteral("TabUserName"));
  auto* accountLayout = new QFormLayout(account);
  edtUserName = new QLineEdit;
  edtUserName->setObjectName(QStringLiteral("edtUserName"));
  edtPassword = new QLineEdit;
  edtPassword->setObjectName(QStringLiteral("edtPassword"));
  edtPassword->setEchoMode(QLineEdit::Password);
  cbDays = new QComboBox;
  cbDays->setObjectName(QStringLiteral("cbDays"));
  accountLayout->addRow(tr("Username:"), edtUserName);
  accountLayout->addRow(tr("Password:"), edtPassword);
  accountLayout->addRow(tr("Publish order of play:"), cbDays);
  lblWarning = new QLabel;
  lblWarning->setObjectName(QStringLiteral("lblWarning"));
  lblWarning->setWordWrap(true);
  lblWarning->setStyleSheet(QStringLiteral("color: #c00000"));
  accountLayout->addRow(lblWarning);
  chkUploadNextDay = NamedBox("chkUploadNextDay", QStringLiteral("Include next day\u2019s OOP"));
  chkUploadWithoutNextDay = NamedBox("chkUploadWithoutNextDay", QStringLiteral("Submit without including next day\u2019s OOP"));
  accountLayout->addRow(chkUploadNextDay);
  accountLayout->addRow(chkUploadWithoutNextDay);
  btnGetUpdate = new QPushButton(tr("Check for match updates"));
  btnGetUpdate->setObjectName(QStringLiteral("btnGetUpdate"));
  accountLayout->addRow(btnGetUpdate);
  chkUploadCoc = NamedBox("chkUploadCoc", tr("Upload Code of Conduct"));
  chkUploadOfficials = NamedBox("chkUploadOfficials", tr("Upload Officials"));
  chkUploadCoc->setVisible(false);
  chkUploadOfficials->setVisible(false);
  accountLayout->addRow(chkUploadCoc);
  accountLayout->addRow(chkUploadOfficials);
  grpWarningDate = new QGroupBox(tr("Published Date"));
  grpWarningDate->setObjectName(QStringLiteral("grpWarningDate"));
  auto* dateLayout = new QHBoxLayout(grpWarningDate);
  lblPublishedDate = new QLabel;
  lblPublishedDate->setObjectName(QStringLiteral("lblPublishedDate"));
  dtPublished = new QDateEdit;
  dtPublished->setObjectName(QStringLiteral("dtPublished"));
  dtPublished->setCalendarPopup(true);
  auto* btnReset = new QPushButton(tr("Reset warnings"));
  btnReset->setObjectName(QStringLiteral("btnReset"));
  auto* btnSetDate = new QPushButton(tr("Set Date"));
  btnSetDate->setObjectName(QStringLiteral("Button1"));
  auto* btnClearDate = new QPushButton(tr("Clear Date"));
  btnClearDate->setObjectName(QStringLiteral("Button2"));
  dateLayout->addWidget(lblPublishedDate);
  dateLayout->addWidget(dtPublished);
  dateLayout->addWidget(btnReset);
  dateLayout->addWidget(btnSetDate);
  dateLayout->addWidget(btnClearDate);
  grpWarningDate->setVisible(false);
  accountLayout->addRow(grpWarningDate);
  PageControl1->addWidget(account);

  // Page 1: the run.
  auto* run = new QWidget;
  run->setObjectName(QStringLiteral("TabSheet1"));
  auto* runLayout = new QVBoxLayout(run);
  auto* wait = new QLabel(tr("Please wait while the results are transmitted to the QOR. This process may take several minutes."));
  wait->setWordWrap(true);
  runLayout->addWidget(wait);
  lvTasks = new QTreeWidget;
  lvTasks->setObjectName(QStringLiteral("lvTasks"));
  lvTasks->setHeaderLabels({tr("Task"), tr("Status")});
  lvTasks->setRootIsDecorated(false);
  lvTasks->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  runLayout->addWidget(lvTasks, 1);
  PageControl1->addWidget(run);

  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton(tr("Help"));
  help->setObjectName(QStringLiteral("Button10"));
  help->setEnabled(false);
  btnCancel = new QPushButton(tr("Cancel"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnBack = new QPushButton(tr("< Back"));
  btnBack->setObjectName(QStringLiteral("btnBack"));
  btnNext = new QPushButton;
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnNext->setDefault(true);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  layout->addLayout(buttons);

  cbDays->addItems(FForm.Days);
  connect(cbDays, &QComboBox::currentIndexChanged, this, [this](int index) {
    FForm.DayIndex = index;
    FForm.CheckPublishDay();
    FromForm();
  });
  connect(btnGetUpdate, &QPushButton::clicked, this, [this] {
    btnGetUpdate->setEnabled(false);
    btnNext->setEnabled(false);
    ToForm();
    FForm.CheckMatchUpdates(false);
    btnGetUpdate->setEnabled(true);
    btnNext->setEnabled(true);
  });
  connect(btnReset, &QPushButton::clicked, this, [this] { FForm.ResetWarnings(); });
  connect(btnSetDate, &QPushButton::clicked, this, [this] {
    FForm.SetPublishedDate(FromQDate(dtPublished->date()));
    ShowPublishedDate();
  });
  connect(btnClearDate, &QPushButton::clicked, this, [this] {
    FForm.ClearPublishedDate();
    ShowPublishedDate();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnBack, &QPushButton::clicked, this, [this] {
    FForm.Back();
    ShowPage();
  });
  connect(btnNext, &QPushButton::clicked, this, &TfrmQORResults::NextClicked);
  FForm.OnTasksChanged = [this] {
    ShowTasks();
    QApplication::processEvents();
  };
  FromForm();
  ShowPage();
  resize(560, 420);
}

void TfrmQORResults::FromForm() {
  edtUserName->setText(FForm.UserName);
  edtPassword->setText(FForm.Password);
  if (cbDays->currentIndex() != FForm.DayIndex) {
    const QSignalBlocker block(cbDays);
    cbDays->setCurrentIndex(FForm.DayIndex);
  }
  lblWarning->setText(FForm.Warning);
  lblWarning->setVisible(FForm.WarningVisible);
  chkUploadNextDay->setVisible(FForm.WarningVisible);
  chkUploadWithoutNextDay->setVisible(FForm.WarningVisible);
  chkUploadNextDay->setChecked(FForm.UploadNextDay);
  chkUploadWithoutNextDay->setChecked(FForm.UploadWithoutNextDay);
  btnGetUpdate->setVisible(FForm.GetUpdateVisible);
  chkUploadCoc->setChecked(FForm.UploadCoc);
  chkUploadOfficials->setChecked(FForm.UploadOfficials);
}

void TfrmQORResults::ToForm() {
  FForm.UserName = edtUserName->text();
  FForm.Password = edtPassword->text();
  FForm.DayIndex = cbDays->currentIndex();
  FForm.UploadNextDay = chkUploadNextDay->isChecked();
  FForm.UploadWithoutNextDay = chkUploadWithoutNextDay->isChecked();
}

void TfrmQORResults::ShowPage() {
  PageControl1->setCurrentIndex(FForm.Page);
  lblPageTitle->setText(FForm.Title());
  lblPageSubtitle->setText(FForm.Subtitle());
  btnNext->setText(FForm.NextCaption());
  btnBack->setEnabled(FForm.Page == 1 ? false : true);
}

void TfrmQORResults::ShowTasks() {
  lvTasks->clear();
  for (const TQORResultsForm::TTask& task : FForm.Tasks)
    new QTreeWidgetItem(lvTasks, {task.Text, TaskStateText(task.State)});
}

void TfrmQORResults::ShowPublishedDate() {
  lblPublishedDate->setText(FormatDateDisplay(FForm.PublishedUntil()));
}

void TfrmQORResults::NextClicked() {
  ToForm();
  const int32_t pageBefore = FForm.Page;
  const TQORResultsForm::TNext next = FForm.Next();
  if (next == TQORResultsForm::TNext::Close) {
    accept();
    return;
  }
  if (pageBefore == 0)
    FromForm();
  ShowPage();
  ShowTasks();
}

void TfrmQORResults::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  if ((event->modifiers() & all) == all && (event->key() == Qt::Key_I || event->key() == Qt::Key_F5)) {
    grpWarningDate->setVisible(true);
    ShowPublishedDate();
    dtPublished->setDate(QDate::currentDate());
    return;
  }
  QDialog::keyPressEvent(event);
}
