#include "app/dialogs/frmrestorewizard.h"

#include "foundation/stringtable.h"
#include "storage/restorewizardform.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace str::restorewizard {
inline constexpr TStringEntry Caption{0, "Restore"};
inline constexpr TStringEntry Browse{0, "Browse"};
}  // namespace str::restorewizard

namespace {
// A file box, read-only, with its Browse button.
QLineEdit* AddFileRow(QWidget* page, const QString& boxName, const QString& buttonName,
                      QPushButton*& browse) {
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  auto* box = new QLineEdit(page);
  box->setObjectName(boxName);
  box->setReadOnly(true);
  browse = new QPushButton(LoadStr(str::restorewizard::Browse), page);
  browse->setObjectName(buttonName);
  row->addWidget(box, 1);
  row->addWidget(browse);
  layout->addLayout(row);
  layout->addStretch(1);
  return box;
}
}  // namespace

TfrmRestoreWizard::TfrmRestoreWizard(TRestoreWizardForm& form, QWidget* owner)
    : TfrmWizardBase(QStringLiteral("frmRestoreWizard"), QStringLiteral("wizard\\restorewizard.bmp"), owner),
      FForm(form) {
  setWindowTitle(LoadStr(str::restorewizard::Caption));
  QPushButton* browseBackup = nullptr;
  QPushButton* browseTournament = nullptr;
  auto* backup = new QWidget(this);
  edtBackupFile =
      AddFileRow(backup, QStringLiteral("edtBackupFile"), QStringLiteral("Button3"), browseBackup);
  AddPage(backup);
  AddWaitPage();
  auto* tournament = new QWidget(this);
  edtTournamentFile = AddFileRow(tournament, QStringLiteral("edtTournamentFile"), QStringLiteral("Button4"),
                                 browseTournament);
  AddPage(tournament);
  AddWaitPage();
  connect(browseBackup, &QPushButton::clicked, this, [this] {
    FForm.BrowseBackup();
    ShowPage();
  });
  connect(browseTournament, &QPushButton::clicked, this, [this] {
    FForm.BrowseTournament();
    ShowPage();
  });
  FFocusBox = edtBackupFile;
  FollowForm(FForm.OnPageShown);
}

void TfrmRestoreWizard::ShowPage() {
  ApplyPage(FForm.PageIndex(), FForm.Page());
  edtBackupFile->setText(FForm.BackupFileBox);
  edtTournamentFile->setText(FForm.TournamentFileBox);
}

void TfrmRestoreWizard::FormBack() {
  FForm.Back();
}

bool TfrmRestoreWizard::FormNext() {
  return FForm.Next();
}

bool TfrmRestoreWizard::FocusBoxAfterNext() const {
  return FForm.FocusBackupBox;
}
