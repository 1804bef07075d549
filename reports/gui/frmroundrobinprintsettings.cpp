#include "reports/gui/frmroundrobinprintsettings.h"

#include "foundation/commandguard.h"
#include "reports/draws/printdrawsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmRoundRobinPrintSettings::TfrmRoundRobinPrintSettings(IPrintDrawsHost& host, IUserInterface& ui,
                                                         QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(host, ui) {
  setWindowTitle(LoadStr(str::roundrobinprint::Caption));
  FForm.Create();
  FList = new QTreeWidget(this);
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({QStringLiteral("Draw")});
  for (const auto& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(FList, {row.Caption});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
  cbCenter = new QCheckBox(QStringLiteral("&Center To Page"), this);
  cbCenter->setChecked(FForm.Center);
  cbFitToPage = new QCheckBox(QStringLiteral("&Fit To Page"), this);
  cbFitToPage->setChecked(FForm.FitToPage);
  cbZoom = new QComboBox(this);
  cbZoom->setEditable(true);
  cbZoom->addItems(TRoundRobinPrintSettingsForm::ZoomItems());
  cbZoom->setEditText(FForm.ZoomText);
  cbOrientation = new QComboBox(this);
  cbOrientation->addItems({LoadStr(str::printdraws::Portrait), LoadStr(str::printdraws::Landscape)});
  cbOrientation->setCurrentIndex(FForm.OrientationIndex);
  auto* right = new QVBoxLayout;
  right->addWidget(cbCenter);
  right->addWidget(cbFitToPage);
  auto* zoom = new QHBoxLayout;
  zoom->addWidget(cbZoom);
  zoom->addWidget(new QLabel(QStringLiteral("%"), this));
  // The two small zoom buttons have no action.
  zoom->addWidget(new QPushButton(QStringLiteral("+"), this));
  zoom->addWidget(new QPushButton(QStringLiteral("-"), this));
  right->addLayout(zoom);
  right->addWidget(cbOrientation);
  right->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(FList, 1);
  top->addLayout(right);
  auto* bottom = new QHBoxLayout;
  auto* all = new QPushButton(QStringLiteral("All"), this);
  auto* none = new QPushButton(QStringLiteral("None"), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  bottom->addWidget(all);
  bottom->addWidget(none);
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);

  auto tickAll = [this](bool on) {
    for (int i = 0; i < FList->topLevelItemCount(); ++i)
      FList->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  };
  connect(all, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
  connect(none, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
  connect(ok, &QPushButton::clicked, this, [this] {
    ReadForm();
    bool closed = false;
    setEnabled(false);
    RunGuarded(FUI, [&] { closed = FForm.Ok(); });
    setEnabled(true);
    if (closed)
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRoundRobinPrintSettings::ReadForm() {
  for (int i = 0; i < FList->topLevelItemCount() && i < int(FForm.Rows.size()); ++i)
    FForm.Rows[size_t(i)].Checked = FList->topLevelItem(i)->checkState(0) == Qt::Checked;
  FForm.Center = cbCenter->isChecked();
  FForm.FitToPage = cbFitToPage->isChecked();
  FForm.ZoomText = cbZoom->currentText();
  FForm.OrientationIndex = cbOrientation->currentIndex();
}
