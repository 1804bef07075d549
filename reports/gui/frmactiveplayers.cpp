#include "reports/gui/frmactiveplayers.h"

#include "foundation/commandguard.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmActivePlayers::TfrmActivePlayers(TTournament& tournament, TActivePlayersForm::TSettingsAccess settings,
                                     IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, std::move(settings), runner) {
  setObjectName(QStringLiteral("frmActivePlayers"));
  setWindowTitle(LoadStr(str::activeplayers::Caption));
  FMinimum = new QSpinBox(this);
  FMinimum->setObjectName(QStringLiteral("edtMinimum"));
  FMinimum->setRange(TActivePlayersForm::MinimumLow, TActivePlayersForm::MinimumHigh);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    FForm.Minimum = FMinimum->value();
    // The dialog closes with OK once the preview is closed, also when printing failed.
    RunGuarded(FUI, [this] { FForm.Ok(); });
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(str::activeplayers::Prompt), this));
  layout->addWidget(FMinimum);
  layout->addWidget(buttons);
  FForm.Load();
  FMinimum->setValue(FForm.Minimum);
}
