#include "reports/gui/frmprintdraws.h"

#include "foundation/commandguard.h"
#include "foundation/configuration.h"
#include "foundation/userinterface.h"
#include "reports/draws/drawprinter.h"
#include "reports/draws/printdrawshost.h"
#include "reports/gui/frmroundrobinprintsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmPrintDraws::TfrmPrintDraws(IPrintDrawsHost& host, IUserInterface& ui, TConfiguration& config,
                               QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(host, ui, config), FHost(host) {
  setObjectName(QStringLiteral("frmPrintDraws"));
  setWindowTitle(LoadStr(str::printdraws::Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Double click any draw to preview and adjust settings"), this));
  auto* tabs = new QTabWidget(this);
  layout->addWidget(tabs, 1);

  auto* drawsPage = new QWidget(tabs);
  auto* drawsLayout = new QVBoxLayout(drawsPage);
  FList = new QTreeWidget(drawsPage);
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({"Draw", "Stage", "Zoom", "Fit To Page", "Center", "Orientation", "Modified"});
  // Every column in view at once: a draw's name with its check box, short values after it.
  int column = 0;
  for (int width : {140, 90, 50, 80, 60, 85, 65})
    FList->setColumnWidth(column++, width);
  drawsLayout->addWidget(FList, 1);
  auto* drawButtons = new QHBoxLayout;
  auto* all = new QPushButton(QStringLiteral("All"), drawsPage);
  auto* none = new QPushButton(QStringLiteral("None"), drawsPage);
  auto* settings = new QPushButton(QStringLiteral("Settings"), drawsPage);
  drawButtons->addWidget(all);
  drawButtons->addWidget(none);
  drawButtons->addStretch();
  drawButtons->addWidget(settings);
  drawsLayout->addLayout(drawButtons);
  tabs->addTab(drawsPage, QStringLiteral("Draws"));

  auto* optionsPage = new QWidget(tabs);
  auto* options = new QFormLayout(optionsPage);
  cbDays = new QComboBox(optionsPage);
  options->addRow(QStringLiteral("Show scheduled matches:"), cbDays);
  chkPrintColorDraw = new QCheckBox(QStringLiteral("Print color"), optionsPage);
  chkGroupDraws = new QCheckBox(QStringLiteral("Print draws in same stage together"), optionsPage);
  options->addRow(chkPrintColorDraw);
  options->addRow(chkGroupDraws);
  auto* elimination = new QGroupBox(QStringLiteral("Elimination draws"), optionsPage);
  auto* elimLayout = new QFormLayout(elimination);
  rbScaled = new QRadioButton(QStringLiteral("Print scaled"), elimination);
  rbSections = new QRadioButton(QStringLiteral("Print in sections"), elimination);
  elimLayout->addRow(rbScaled);
  elimLayout->addRow(
      new QLabel(QStringLiteral("Use this option to print the draws exactly as they appear on your "
                                "screen. You can set the scaling of each draw."),
                 elimination));
  elimLayout->addRow(rbSections);
  elimLayout->addRow(new QLabel(
      QStringLiteral("Check this option to print the draws in sections of 8, 16, 32 or 64."), elimination));
  cbMaxSingles = new QComboBox(elimination);
  for (int n : TPrintDrawsForm::SinglesChoices())
    cbMaxSingles->addItem(QString::number(n), n);
  cbMaxDoubles = new QComboBox(elimination);
  for (int n : TPrintDrawsForm::DoublesChoices())
    cbMaxDoubles->addItem(QString::number(n), n);
  elimLayout->addRow(QStringLiteral("Max lines per page for singles:"), cbMaxSingles);
  elimLayout->addRow(QStringLiteral("Max lines per page for doubles:"), cbMaxDoubles);
  options->addRow(elimination);
  auto* roundRobin = new QGroupBox(QStringLiteral("Round robin draws"), optionsPage);
  auto* rrLayout = new QHBoxLayout(roundRobin);
  auto* rrSettings = new QPushButton(QStringLiteral("Settings"), roundRobin);
  rrLayout->addWidget(rrSettings);
  rrLayout->addStretch();
  options->addRow(roundRobin);
  tabs->addTab(optionsPage, QStringLiteral("Options"));

  auto* bottom = new QHBoxLayout;
  auto* printer = new QPushButton(QStringLiteral("Printer"), this);
  lblPrinter = new QLabel(this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  bottom->addWidget(printer);
  bottom->addWidget(lblPrinter, 1);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);

  FForm.Create();
  ShowForm();

  connect(FList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    if (FFilling)
      return;
    FForm.SetChecked(FList->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    FList->setCurrentItem(item);
  });
  connect(FList, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { FForm.Selected = item ? FList->indexOfTopLevelItem(item) : -1; });
  auto settingsAction = [this] {
    ReadOptions();
    Guarded([this] { FForm.Settings(); });
    ShowForm();
  };
  connect(FList, &QTreeWidget::itemDoubleClicked, this, settingsAction);
  connect(settings, &QPushButton::clicked, this, settingsAction);
  connect(all, &QPushButton::clicked, this, [this] {
    FForm.CheckAll(true);
    ShowForm();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    FForm.CheckAll(false);
    ShowForm();
  });
  connect(rrSettings, &QPushButton::clicked, this, [this] {
    TfrmRoundRobinPrintSettings dialog(FHost, FUI, this);
    if (dialog.exec() == QDialog::Accepted) {
      FForm.FillDrawList();
      ShowForm();
    }
  });
  connect(printer, &QPushButton::clicked, this, [this] {
    QPrinter* current = CurrentPrinter();
    if (!current)
      return;
    QPrintDialog dialog(current, this);
    dialog.exec();
    FForm.PrinterName = current->printerName();
    lblPrinter->setText(FForm.PrinterName);
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    ReadOptions();
    // A print that failed leaves the dialog open.
    if (RunGuarded(FUI, [this] { FForm.Ok(); }))
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmPrintDraws::~TfrmPrintDraws() {
  ReadOptions();
  FForm.SaveOptions();
}

void TfrmPrintDraws::Guarded(const std::function<void()>& work) {
  RunGuarded(FUI, work);
}

void TfrmPrintDraws::ReadOptions() {
  FForm.Days.Select(cbDays->currentIndex());
  FForm.PrintColor = chkPrintColorDraw->isChecked();
  FForm.GroupDraws = chkGroupDraws->isChecked();
  FForm.PrintScaledMode = rbScaled->isChecked();
  FForm.MaxSingles = cbMaxSingles->currentData().toInt();
  FForm.MaxDoubles = cbMaxDoubles->currentData().toInt();
}

void TfrmPrintDraws::ShowForm() {
  FFilling = true;
  FList->clear();
  for (const TPrintDrawsForm::TRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(
        FList, {row.Draw, row.Stage, row.Zoom, row.FitToPage, row.Center, row.Orientation, row.Modified});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FList->resizeColumnToContents(0);  // a group's name ("WS - Group A") whole
  if (FForm.Selected >= 0 && FForm.Selected < FList->topLevelItemCount())
    FList->setCurrentItem(FList->topLevelItem(FForm.Selected));
  cbDays->clear();
  cbDays->addItems(FForm.Days.Items);
  cbDays->setCurrentIndex(FForm.Days.ItemIndex);
  chkPrintColorDraw->setChecked(FForm.PrintColor);
  chkGroupDraws->setChecked(FForm.GroupDraws);
  rbScaled->setChecked(FForm.PrintScaledMode);
  rbSections->setChecked(!FForm.PrintScaledMode);
  cbMaxSingles->setCurrentIndex(cbMaxSingles->findData(FForm.MaxSingles));
  cbMaxDoubles->setCurrentIndex(cbMaxDoubles->findData(FForm.MaxDoubles));
  lblPrinter->setText(FForm.PrinterName);
  FFilling = false;
}
