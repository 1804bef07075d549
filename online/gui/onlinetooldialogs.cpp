#include "online/gui/onlinetooldialogs.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "foundation/userinterface.h"
#include "online/autoupdate.h"
#include "online/onlinecompetitieimport.h"
#include "online/publishcompanions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTableWidget>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
void AddStructureItems(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<TSelectStructureForm::TNode>& nodes) {
  for (const TSelectStructureForm::TNode& node : nodes) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, node.Name);
    AddStructureItems(item, tree, node.Children);
  }
}
}  // namespace

TfrmTournamentDayProperties::TfrmTournamentDayProperties(TTournamentDayPropertiesForm& form, IUserInterface& ui,
                                                         QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(QStringLiteral("Day Properties"));
  auto* layout = new QVBoxLayout(this);
  auto* day = new QLabel(this);
  day->setObjectName(QStringLiteral("lblDay"));
  layout->addWidget(day);
  auto* allow = new QCheckBox(QStringLiteral("Player can specify availability"), this);
  allow->setObjectName(QStringLiteral("cbAllowAvailability"));
  layout->addWidget(allow);
  auto* times = new QFormLayout;
  auto* start = new QComboBox(this);
  start->setObjectName(QStringLiteral("cbStart"));
  auto* end = new QComboBox(this);
  end->setObjectName(QStringLiteral("cbEnd"));
  times->addRow(QStringLiteral("Start:"), start);
  times->addRow(QStringLiteral("End:"), end);
  layout->addLayout(times);
  FBinder->Bind(form.Day, day);
  FBinder->Bind(form.Allow, allow);
  FBinder->Bind(form.Start, start);
  FBinder->Bind(form.End, end);
  FBinder->OnChange(allow, [&form] { form.AllowChanged(); });
  AddDialogButtons(*this, *layout, *FBinder, [&form] { return form.ApplyDay(); });
  FBinder->Refresh();
}

TfrmTournamentDayProperties::~TfrmTournamentDayProperties() = default;

bool EditTournamentDay(TTournamentDay* day, IUserInterface& ui, QWidget* parent) {
  TTournamentDayPropertiesForm form;
  form.SetTournamentDay(day);
  TfrmTournamentDayProperties dialog(form, ui, parent);
  return dialog.exec() == QDialog::Accepted;
}

void ShowOrganizationStructure(QWidget* parent, ISyncTransport* transport) {
  TSelectStructureForm form;
  form.Transport = transport;
  TfrmSelectStructure dialog(form, parent);
  dialog.exec();
}

TfrmSelectStructure::TfrmSelectStructure(TSelectStructureForm& form, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select Organization"));
  auto* layout = new QVBoxLayout(this);
  FTree = new QTreeWidget(this);
  FTree->setObjectName(QStringLiteral("tvStructure"));
  FTree->setHeaderHidden(true);
  FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  form.Build();
  AddStructureItems(nullptr, FTree, form.Nodes);
  FTree->expandAll();
  layout->addWidget(FTree);
  // OK has no effect of its own: what a chosen organization does is not decided yet.
  AddPickerButtons(*this, *layout, [] {});
  resize(360, 420);
}

TfrmImportOnlineCompetitie::TfrmImportOnlineCompetitie(TImportOnlineCompetitieForm& form, IUserInterface& ui,
                                                       QWidget* parent)
    : QDialog(parent), F(form), FUI(ui) {
  setWindowTitle(QStringLiteral("Import Online Competitie"));
  auto* layout = new QVBoxLayout(this);
  // The tournament list, year and refresh of the league site are kept without a function.
  auto* top = new QHBoxLayout;
  auto* tournaments = new QComboBox(this);
  tournaments->setObjectName(QStringLiteral("cbTournaments"));
  auto* year = new QSpinBox(this);
  year->setObjectName(QStringLiteral("seYear"));
  year->setRange(2000, 2100);
  year->setValue(QDate::currentDate().year());
  top->addWidget(tournaments, 1);
  top->addWidget(year);
  top->addWidget(PlainButton(this, QStringLiteral("Refresh"), "btnRefresh"));
  layout->addLayout(top);
  FGrid = new QTableWidget(TImportOnlineCompetitieForm::GridRows, TImportOnlineCompetitieForm::GridColumns, this);
  FGrid->setObjectName(QStringLiteral("grdEvents"));
  FGrid->setHorizontalHeaderLabels({QStringLiteral("HE"), QStringLiteral("DE"), QStringLiteral("HD"),
                                    QStringLiteral("DD"), QStringLiteral("GD"), QStringLiteral("Alle")});
  QStringList rows;
  for (int32_t row = 0; row < TImportOnlineCompetitieForm::GridRows; ++row)
    rows.append(QString::number(row + 2));
  FGrid->setVerticalHeaderLabels(rows);
  FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  layout->addWidget(FGrid, 1);
  connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (FShowing)
      return;
    F.SetMark(item->row(), item->column(), item->checkState() == Qt::Checked);
    ShowMarks();
  });
  FProgress = new QProgressBar(this);
  FProgress->setObjectName(QStringLiteral("pbProgress"));
  layout->addWidget(FProgress);
  FLog = new QPlainTextEdit(this);
  FLog->setObjectName(QStringLiteral("mmLog"));
  FLog->setReadOnly(true);
  layout->addWidget(FLog, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* fill = PlainButton(this, QStringLiteral("Fill"), "btnFill");
  QPushButton* excel = PlainButton(this, QStringLiteral("Excel"), "btnExcel");
  QPushButton* import = PlainButton(this, QStringLiteral("Import"), "btnImport");
  QPushButton* close = PlainButton(this, QStringLiteral("Close"), "btnClose");
  buttons->addWidget(fill);
  buttons->addWidget(excel);
  buttons->addWidget(import);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(fill, &QPushButton::clicked, this, &TfrmImportOnlineCompetitie::FillGrid);
  connect(excel, &QPushButton::clicked, this, &TfrmImportOnlineCompetitie::Excel);
  connect(import, &QPushButton::clicked, this, &TfrmImportOnlineCompetitie::Import);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  resize(560, 640);
}

void TfrmImportOnlineCompetitie::FillGrid() {
  FShowing = true;
  for (int32_t row = 0; row < FGrid->rowCount(); ++row)
    for (int32_t column = 0; column < FGrid->columnCount(); ++column)
      if (!FGrid->item(row, column)) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        FGrid->setItem(row, column, item);
      }
  FShowing = false;
  ShowMarks();
}

void TfrmImportOnlineCompetitie::ShowMarks() {
  FShowing = true;
  for (int32_t row = 0; row < FGrid->rowCount(); ++row)
    for (int32_t column = 0; column < FGrid->columnCount(); ++column)
      if (QTableWidgetItem* item = FGrid->item(row, column))
        item->setCheckState(F.Marks[size_t(row)][size_t(column)] ? Qt::Checked : Qt::Unchecked);
  FShowing = false;
}

void TfrmImportOnlineCompetitie::ShowProgress() {
  FProgress->setMaximum(F.ProgressMax);
  FProgress->setValue(F.ProgressPosition);
  FLog->setPlainText(F.Log.join(u'\n'));
}

void TfrmImportOnlineCompetitie::Excel() {
  TFileChoice choice;
  choice.Filter = TImportOnlineCompetitieForm::FileFilter();
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (fileName.isEmpty())
    return;
  F.ReadWorkbook(fileName);
  ShowProgress();
}

void TfrmImportOnlineCompetitie::Import() {
  F.ImportMatches();
  ShowProgress();
}

TFormAutoUpdate::TFormAutoUpdate(TAutoUpdateForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Auto Update"));
  auto* layout = new QVBoxLayout(this);
  FPages = new QStackedWidget(this);
  auto* progressPage = new QWidget(FPages);
  auto* progressLayout = new QVBoxLayout(progressPage);
  FProgressText = new QLabel(progressPage);
  FProgressText->setObjectName(QStringLiteral("lblProgress"));
  FProgress = new QProgressBar(progressPage);
  FProgress->setObjectName(QStringLiteral("pbProgress"));
  progressLayout->addStretch();
  progressLayout->addWidget(FProgressText);
  progressLayout->addWidget(FProgress);
  progressLayout->addStretch();
  FPages->addWidget(progressPage);
  FList = new QTreeWidget(FPages);
  FList->setObjectName(QStringLiteral("lvUpdates"));
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Version"), QStringLiteral("Date"),
                          QStringLiteral("Size")});
  FList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  FList->header()->setStretchLastSection(false);
  FPages->addWidget(FList);
  layout->addWidget(FPages, 1);
  auto* buttons = new QHBoxLayout;
  FDownload = PlainButton(this, QStringLiteral("Download"), "btnDownload");
  QPushButton* cancel = PlainButton(this, QStringLiteral("Cancel"), "btnCancel");
  buttons->addStretch();
  buttons->addWidget(FDownload);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(FList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (FFilling)
      return;
    const int row = FList->indexOfTopLevelItem(item);
    if (row >= 0 && size_t(row) < F.Rows.size())
      F.Rows[size_t(row)].Checked = item->checkState(0) == Qt::Checked;
    ShowForm();
  });
  connect(FDownload, &QPushButton::clicked, this, &TFormAutoUpdate::Download);
  connect(cancel, &QPushButton::clicked, this, [this] {
    F.Cancel();
    QDialog::reject();
  });
  // The transfer reports from its own thread; the bar follows it from here.
  FTransferTimer = new QTimer(this);
  FTransferTimer->setInterval(100);
  connect(FTransferTimer, &QTimer::timeout, this, &TFormAutoUpdate::ShowTransfer);
  resize(520, 320);
  ShowForm();
}

void TFormAutoUpdate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!FChecked)
    QTimer::singleShot(0, this, &TFormAutoUpdate::StartCheck);
}

void TFormAutoUpdate::StartCheck() {
  if (FChecked)
    return;
  FChecked = true;
  F.Check();
  FFilling = true;
  FList->clear();
  for (const TAutoUpdateForm::TRow& row : F.Rows) {
    auto* item = new QTreeWidgetItem(FList, {row.Caption, row.Version, row.Date, row.Size});
    item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FFilling = false;
  ShowForm();
  CloseWhenDone();
}

void TFormAutoUpdate::Download() {
  FTransferTimer->start();
  F.Download();
  FTransferTimer->stop();
  ShowForm();
  CloseWhenDone();
}

// Closing the window after a failed download keeps that status; otherwise it cancels.
void TFormAutoUpdate::reject() {
  if (F.UpdateStatus != TAutoUpdateForm::usDownloadFailed)
    F.Cancel();
  QDialog::reject();
}

// The list's handler goes first: closing must not count as unticking rows.
void TFormAutoUpdate::done(int result) {
  disconnect(FList, &QTreeWidget::itemChanged, this, nullptr);
  QDialog::done(result);
}

void TFormAutoUpdate::CloseWhenDone() {
  if (F.Closed && isVisible())
    done(QDialog::Accepted);
}

void TFormAutoUpdate::ShowForm() {
  FPages->setCurrentIndex(F.Page == TAutoUpdateForm::pgList ? 1 : 0);
  FProgressText->setText(F.ProgressText);
  FProgress->setMaximum(F.ProgressMax);
  FProgress->setValue(F.ProgressPosition);
  FDownload->setVisible(F.Page == TAutoUpdateForm::pgList);
  FDownload->setEnabled(F.DownloadEnabled());
}

void TFormAutoUpdate::ShowTransfer() {
  FProgressText->setText(F.ProgressText);
  const qint64 total = F.TransferTotal.load();
  FProgress->setMaximum(total > 0 ? int(std::min<qint64>(total, INT32_MAX)) : 0);
  FProgress->setValue(int(std::min<qint64>(F.TransferDone.load(), INT32_MAX)));
  FPages->setCurrentIndex(0);
}
