#include "reports/gui/frmplayercheck.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmPlayerCheck::TfrmPlayerCheck(TTournament& tournament, TIntegerSettings settings, IReportRunner& runner,
                                 IUserInterface& ui, QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(tournament, std::move(settings), runner, ui),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPlayerCheck"));
  setWindowTitle(LoadStr(str::playercheck::Caption));
  FForm.Load();

  auto* checks = new QGroupBox(this);
  auto* grid = new QGridLayout(checks);
  const std::pair<const char*, TCheckField*> boxes[] = {
      {"chkAddress", &FForm.chkAddress}, {"chkGender", &FForm.chkGender},
      {"chkDOB", &FForm.chkDOB},         {"chkMemberID", &FForm.chkMemberID},
      {"chkClub", &FForm.chkClub},       {"chkSL", &FForm.chkSL},
      {"chkDL", &FForm.chkDL},           {"chkEvent", &FForm.chkEvent},
      {"chkEmail", &FForm.chkEmail}};
  int row = 0;
  for (const auto& [name, field] : boxes) {
    auto* box = new QCheckBox(field->Caption, checks);
    box->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, box);
    grid->addWidget(box, row % 5, row / 5);
    ++row;
  }
  auto* limits = new QFormLayout;
  const std::pair<const char*, TSpinField*> spins[] = {{"udMaxEvents", &FForm.udMaxEvents},
                                                       {"udMaxSingles", &FForm.udMaxSingles},
                                                       {"udMaxDoubles", &FForm.udMaxDoubles},
                                                       {"udMaxMixed", &FForm.udMaxMixed}};
  for (const auto& [name, field] : spins) {
    auto* spin = new QSpinBox(this);
    spin->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, spin);
    limits->addRow(field->Caption, spin);
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Button2"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  FBinder->OnClick(ok, [this] {
    // The dialog closes once the preview is closed, also when printing failed.
    RunGuarded(FUI, [this] { FForm.Ok(); });
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* top = new QHBoxLayout;
  top->addWidget(checks);
  top->addLayout(limits);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  FBinder->Refresh();
}

TfrmPlayerCheck::~TfrmPlayerCheck() = default;
