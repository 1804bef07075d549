#include "reports/gui/frmprintwinners.h"

#include "foundation/commandguard.h"
#include "reports/gui/dialogbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

TfrmPrintWinners::TfrmPrintWinners(TTournament& tournament, TTournamentSettingsAccess settings,
                                   IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, std::move(settings), runner, ui) {
  namespace t = str::printwinners;
  namespace d = str::printdialog;
  setObjectName(QStringLiteral("frmPrintWinners"));
  setWindowTitle(LoadStr(t::Caption));
  FForm.Create();
  auto box = [this](const char* name, const TStringEntry& caption, bool& field) {
    auto* check = new QCheckBox(LoadStr(caption), this);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(field);
    connect(check, &QCheckBox::toggled, this, [&field](bool on) { field = on; });
    return check;
  };
  chkSemis = box("chkSemis", t::Semis, FForm.Semis);
  chkConsWinner = box("chkConsWinner", t::ConsWinner, FForm.ConsWinner);
  chkConsRunnerUp = box("chkConsRunnerUp", t::ConsRunnerUp, FForm.ConsRunnerUp);
  cbWinnerExtra = new QComboBox(this);
  cbWinnerExtra->setObjectName(QStringLiteral("cbWinnerExtra"));
  cbWinnerExtra->addItems(FForm.ExtraChoices);
  cbWinnerExtra->setCurrentIndex(FForm.ExtraIndex);
  connect(cbWinnerExtra, &QComboBox::currentIndexChanged, this, [this](int index) { FForm.ExtraIndex = index; });
  QPushButton* ok = DialogButton(this, "Button1", LoadStr(d::OK));
  QPushButton* cancel = DialogButton(this, "Button2", LoadStr(d::Cancel));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    if (RunGuarded(FUI, [this] { FForm.Ok(); }))
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QFormLayout(this);
  layout->addRow(chkSemis);
  layout->addRow(chkConsWinner);
  layout->addRow(chkConsRunnerUp);
  layout->addRow(LoadStr(d::Show), cbWinnerExtra);
  layout->addRow(ButtonRow({ok, cancel}));
}
