#include "federation/gui/frmplayervalidation2.h"

#include "federation/gui/pageheader.h"
#include "federation/playervalidation2form.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
namespace t = str::playervalidation2;

QTreeWidget* ProblemList(const QString& name, const QStringList& columns) {
  auto* list = new QTreeWidget;
  list->setObjectName(name);
  list->setRootIsDecorated(false);
  list->setHeaderLabels(columns);
  list->setSortingEnabled(true);
  list->setColumnWidth(0, 24);  // the state icon
  return list;
}
}  // namespace

TfrmPlayerValidation2::TfrmPlayerValidation2(TPlayerValidation2Form& form, IUserInterface& ui,
                                             IReportRunner& runner, QWidget* owner)
    : QDialog(owner), FForm(form), FUI(ui), FRunner(runner) {
  setObjectName(QStringLiteral("frmPlayerValidation2"));
  setWindowTitle(LoadStr(t::Caption));
  auto* layout = new QVBoxLayout(this);
  FPages = new QStackedWidget;
  layout->addWidget(FPages, 1);

  // The login page.
  auto* login = new QWidget;
  login->setObjectName(QStringLiteral("TabUserName"));
  auto* grid = new QGridLayout(login);
  edtUserName = new QLineEdit;
  edtUserName->setObjectName(QStringLiteral("edtUserName"));
  edtPassword = new QLineEdit;
  edtPassword->setObjectName(QStringLiteral("edtPassword"));
  edtPassword->setEchoMode(QLineEdit::Password);
  grid->addWidget(new QLabel(tr("Username")), 0, 0);
  grid->addWidget(edtUserName, 0, 1);
  grid->addWidget(new QLabel(tr("Password")), 1, 0);
  grid->addWidget(edtPassword, 1, 1);
  chkSaveFiles = new QCheckBox(tr("SaveFiles"));
  chkSaveFiles->setObjectName(QStringLiteral("chkSaveFiles"));
  chkSaveFiles->setVisible(false);
  grid->addWidget(chkSaveFiles, 2, 1);
  btnNext = new QPushButton(tr("Next"));
  btnNext->setObjectName(QStringLiteral("btnNext"));
  grid->addWidget(btnNext, 3, 1, Qt::AlignRight);
  grid->setRowStretch(4, 1);
  FPages->addWidget(login);

  // The result page.
  auto* results = new QWidget;
  auto* resultsLayout = new QVBoxLayout(results);
  auto* hint = new QLabel(LoadStr(t::NoLoginNeeded));
  hint->setObjectName(QStringLiteral("lbl1"));
  hint->setVisible(!FForm.LoginRequired());
  resultsLayout->addWidget(hint);
  auto* counts = new QGridLayout;
  const auto countLabel = [&](QLabel*& caption, QLabel*& value, const char* name, int column) {
    caption = new QLabel;
    value = new QLabel;
    value->setObjectName(QLatin1String(name));
    counts->addWidget(caption, 0, column * 2);
    counts->addWidget(value, 0, column * 2 + 1);
  };
  countLabel(lblPlayersCaption, lblPlayers, "lblPlayers", 0);
  countLabel(lblEntriesCaption, lblEntries, "lblEntries", 1);
  countLabel(lblClubsCaption, lblClubs, "lblClubs", 2);
  resultsLayout->addLayout(counts);
  pcResults = new QTabWidget;
  lvValidate = ProblemList(
      QStringLiteral("lvValidate"),
      {QString(), Program().MemberIDCaption, tr("Name"), tr("Gender"), tr("DOB"), tr("Event"), tr("Remark")});
  lvClub = ProblemList(QStringLiteral("lvClub"), {QString(), tr("ClubID"), tr("Name"), tr("Remark")});
  pcResults->addTab(lvValidate, tr("Players"));
  pcResults->addTab(lvClub, tr("Clubs"));
  pcResults->setTabVisible(1, FForm.HasClubList());
  for (QLabel* label : {lblClubs, lblClubsCaption})
    label->setVisible(FForm.HasClubList());
  resultsLayout->addWidget(pcResults, 1);
  auto* buttons = new QHBoxLayout;
  btnPrint = new QPushButton(tr("Print"));
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  btnPrint->setEnabled(false);
  btnCancel = new QPushButton(tr("Close"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addStretch();
  buttons->addWidget(btnPrint);
  buttons->addWidget(btnCancel);
  resultsLayout->addLayout(buttons);
  FPages->addWidget(results);
  FPages->setCurrentIndex(FForm.LoginRequired() ? 0 : 1);

  connect(btnNext, &QPushButton::clicked, this, [this] {
    FPages->setCurrentIndex(1);
    StartValidation();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPrint, &QPushButton::clicked, this, [this] { FForm.Print(FRunner); });
  resize(760, 480);
}

void TfrmPlayerValidation2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (FStarted)
    return;
  FStarted = true;
  // The run starts once the window is on screen, unless a login comes first.
  if (!FForm.LoginRequired())
    QTimer::singleShot(0, this, [this] { StartValidation(); });
}

void TfrmPlayerValidation2::keyPressEvent(QKeyEvent* event) {
  if (ShowSaveFilesOnKey(event, chkSaveFiles))
    return;
  QDialog::keyPressEvent(event);
}

void TfrmPlayerValidation2::StartValidation() {
  FForm.UserName = edtUserName->text();
  FForm.Password = edtPassword->text();
  FForm.SaveFiles = chkSaveFiles->isChecked();
  bool ok = false;
  try {
    ok = FForm.StartValidation();
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
  }
  if (!ok) {
    // A failed exchange was shown; nothing was applied.
    reject();
    return;
  }
  Fill();
}

void TfrmPlayerValidation2::Fill() {
  lvValidate->clear();
  for (const auto& line : FForm.PlayerLines)
    new QTreeWidgetItem(lvValidate, {QString(), line.MemberID, line.Name, line.Gender, line.DateOfBirth,
                                     line.EventName, line.Remark});
  lvClub->clear();
  for (const auto& line : FForm.ClubLines)
    new QTreeWidgetItem(lvClub, {QString(), line.ClubID, line.Name, line.Remark});
  lblPlayers->setText(FForm.PlayersCount);
  lblPlayersCaption->setText(LoadStr(t::PlayersValidated));
  lblEntries->setText(FForm.EntriesCount);
  lblEntriesCaption->setText(LoadStr(t::EntriesValidated));
  lblClubs->setText(FForm.ClubsCount);
  lblClubsCaption->setText(FForm.HasClubList() ? LoadStr(t::ClubsValidated) : QString());
  btnPrint->setEnabled(FForm.CanPrint);
  if (FForm.ShowClubsTab)
    pcResults->setCurrentIndex(1);
}
