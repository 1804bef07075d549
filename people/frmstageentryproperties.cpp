#include "people/frmstageentryproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmStageEntryProperties::TfrmStageEntryProperties(const TTournament& tournament, IUserInterface& ui,
                                                   QWidget* parent)
    : QDialog(parent), FForm(tournament), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmStageEntryProperties"));
  setWindowTitle(LoadStr(str::stageentry::Caption));
  auto* name = new QLineEdit(this);
  name->setObjectName(QStringLiteral("edtName"));
  auto* event = new QLineEdit(this);
  auto* stage = new QLineEdit(this);
  FBinder->Bind(FForm.Name, name);
  FBinder->Bind(FForm.EventName, event);
  FBinder->Bind(FForm.StageName, stage);
  edtSeed1 = new QLineEdit(this);
  edtSeed1->setObjectName(QStringLiteral("edtSeed1"));
  edtSeed2 = new QLineEdit(this);
  edtSeed2->setObjectName(QStringLiteral("edtSeed2"));
  FBinder->Bind(FForm.Seed1, edtSeed1);
  FBinder->Bind(FForm.Seed2, edtSeed2);
  cbStatus = new QComboBox(this);
  cbStatus->setObjectName(QStringLiteral("cbStatus"));
  FBinder->Bind(FForm.Status, cbStatus);
  spnSeedTB = new QSpinBox(this);
  spnSeedTB->setObjectName(QStringLiteral("spnSeedTB"));
  FBinder->Bind(FForm.SeedTB, spnSeedTB);

  auto* seedLabel = new QLabel(QStringLiteral("Seed:"), this);
  auto* statusLabel = new QLabel(QStringLiteral("Status:"), this);
  auto* tieBreakLabel = new QLabel(this);
  FBinder->Follow(FForm.SeedLabel, seedLabel);
  FBinder->Follow(FForm.Status, statusLabel);
  FBinder->Follow(FForm.SeedTB, tieBreakLabel);
  FBinder->AddRefresh([this, tieBreakLabel] { tieBreakLabel->setText(FForm.SeedTB.Caption); });
  auto* seeds = new QHBoxLayout;
  seeds->addWidget(edtSeed1);
  seeds->addWidget(edtSeed2);
  auto* rows = new QFormLayout;
  rows->addRow(QString(), name);
  rows->addRow(QStringLiteral("Event:"), event);
  rows->addRow(QStringLiteral("Stage:"), stage);
  rows->addRow(seedLabel, seeds);
  rows->addRow(statusLabel, cbStatus);
  rows->addRow(tieBreakLabel, spnSeedTB);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.ApplyStageEntry(); });
  FBinder->Refresh();
}

TfrmStageEntryProperties::~TfrmStageEntryProperties() = default;

void TfrmStageEntryProperties::SetStageEntry(TStageEntry* stageEntry) {
  FBinder->Run([&] { FForm.SetStageEntry(stageEntry); });
}
