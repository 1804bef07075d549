#include "app/dialogs/frmtournamentsaveas.h"

#include "foundation/commandguard.h"
#include "setup/saveasnewform.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace str::saveaswizard {
inline constexpr TStringEntry NewFile{0, "New Tournament File:"};
inline constexpr TStringEntry StartDate{0, "New start date:"};
inline constexpr TStringEntry Browse{0, "Browse"};
}  // namespace str::saveaswizard

TfrmTournamentSaveAs::TfrmTournamentSaveAs(TSaveAsNewForm& form, QWidget* owner)
    : TfrmWizardBase(QStringLiteral("frmTournamentSaveAs"), QStringLiteral("wizard\\importwizard.bmp"),
                     owner),
      FForm(form) {
  setWindowTitle(LoadStr(str::saveasnew::Caption));
  auto* page = new QWidget(this);
  auto* layout = new QFormLayout(page);
  auto* row = new QHBoxLayout;
  edtFileName = new QLineEdit(page);
  edtFileName->setObjectName(QStringLiteral("edtFileName"));
  edtFileName->setReadOnly(true);
  auto* browse = new QPushButton(LoadStr(str::saveaswizard::Browse), page);
  browse->setObjectName(QStringLiteral("btnBrowse"));
  row->addWidget(edtFileName, 1);
  row->addWidget(browse);
  layout->addRow(LoadStr(str::saveaswizard::NewFile), row);
  dtStartDate = new QDateEdit(ToQDate(FForm.NewStartDate), page);
  dtStartDate->setObjectName(QStringLiteral("dtStartDate"));
  dtStartDate->setCalendarPopup(true);
  layout->addRow(LoadStr(str::saveaswizard::StartDate), dtStartDate);
  for (auto [box, field, name] :
       {std::tuple{&chkDeletePlayers, &FForm.DeletePlayers, "chkDeletePlayers"},
        std::tuple{&chkDeleteOfficials, &FForm.DeleteOfficials, "chkDeleteOfficials"},
        std::tuple{&chkDeleteCourts, &FForm.DeleteCourts, "chkDeleteCourts"}}) {
    *box = new QCheckBox(field->Caption, page);
    (*box)->setObjectName(QString::fromLatin1(name));
    (*box)->setChecked(field->Checked);
    layout->addRow(*box);
  }
  AddPage(page);
  connect(browse, &QPushButton::clicked, this, [this] {
    ReadBoxes();
    FForm.Browse();
    ShowPage();
  });
  ShowPage();
}

void TfrmTournamentSaveAs::ReadBoxes() {
  FForm.NewStartDate = FromQDate(dtStartDate->date());
  FForm.DeletePlayers.Checked = chkDeletePlayers->isChecked();
  FForm.DeleteOfficials.Checked = chkDeleteOfficials->isChecked();
  FForm.DeleteCourts.Checked = chkDeleteCourts->isChecked();
}

void TfrmTournamentSaveAs::ShowPage() {
  ApplyPage(0, FForm.Page());
  edtFileName->setText(FForm.FileName.Text);
}

bool TfrmTournamentSaveAs::FormNext() {
  ReadBoxes();
  bool close = false;
  setEnabled(false);
  RunGuarded(FForm.UI(), [this, &close] { close = FForm.Finish(); });
  setEnabled(true);
  return close;
}
