#include "app/dialogs/frmbackupwizard.h"

#include "foundation/stringtable.h"
#include "storage/backupwizardform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace str::backupwizard {
inline constexpr TStringEntry Caption{0, "Backup"};
inline constexpr TStringEntry CurrentTournament{0, "Current Tournament"};
inline constexpr TStringEntry Backup{0, "Backup"};
inline constexpr TStringEntry Browse{0, "Browse"};
inline constexpr TStringEntry ClickClose{0, "Click close to return to your tournament"};
}  // namespace str::backupwizard

TfrmBackupWizard::TfrmBackupWizard(TBackupWizardForm& form, QWidget* owner)
    : TfrmWizardBase(QStringLiteral("frmBackupWizard"), QStringLiteral("wizard\\backupwizard.bmp"), owner),
      FForm(form) {
  setWindowTitle(LoadStr(str::backupwizard::Caption));

  auto* file = new QWidget(this);
  auto* fileLayout = new QFormLayout(file);
  fileLayout->addRow(new QLabel(LoadStr(str::backupwizard::CurrentTournament), file));
  lblTournamentName = new QLabel(FForm.CurrentTournamentName, file);
  lblTournamentFile = new QLabel(FForm.CurrentTournamentFile, file);
  fileLayout->addRow(lblTournamentName);
  fileLayout->addRow(lblTournamentFile);
  fileLayout->addRow(new QLabel(LoadStr(str::backupwizard::Backup), file));
  auto* row = new QHBoxLayout;
  edtBackupFile = new QLineEdit(FForm.BackupFileBox, file);
  edtBackupFile->setObjectName(QStringLiteral("edtBackupFile"));
  edtBackupFile->setReadOnly(true);
  auto* browse = new QPushButton(LoadStr(str::backupwizard::Browse), file);
  browse->setObjectName(QStringLiteral("Button3"));
  row->addWidget(edtBackupFile, 1);
  row->addWidget(browse);
  fileLayout->addRow(row);
  AddPage(file);

  AddWaitPage();

  auto* done = new QWidget(this);
  auto* doneLayout = new QVBoxLayout(done);
  lblResult = new QLabel(done);
  lblResult->setObjectName(QStringLiteral("lblResult"));
  doneLayout->addWidget(lblResult);
  doneLayout->addWidget(new QLabel(LoadStr(str::backupwizard::ClickClose), done));
  doneLayout->addStretch(1);
  AddPage(done);

  connect(browse, &QPushButton::clicked, this, [this] {
    FForm.Browse();
    edtBackupFile->setText(FForm.BackupFileBox);
  });
  FFocusBox = edtBackupFile;
  FollowForm(FForm.OnPageShown);
}

void TfrmBackupWizard::ShowPage() {
  ApplyPage(FForm.PageIndex(), FForm.Page());
  lblResult->setText(FForm.ResultText);
  lblResult->setStyleSheet(FForm.ResultIsError ? QStringLiteral("color: red") : QString());
}

void TfrmBackupWizard::FormBack() {
  FForm.Back();
}

bool TfrmBackupWizard::FormNext() {
  return FForm.Next();
}

bool TfrmBackupWizard::FocusBoxAfterNext() const {
  return FForm.FocusBackupBox;
}
