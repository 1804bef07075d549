#include "people/frmrating.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

TfrmRating::TfrmRating(TTournament& tournament, IUserInterface& ui, int32_t minEntries, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, minEntries), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmRating"));
  setWindowTitle(QString::fromUtf8(str::ratingsections::Caption));
  auto* events = new QComboBox(this);
  events->setObjectName(QStringLiteral("cbEvent"));
  auto* minimum = new QSpinBox(this);
  minimum->setObjectName(QStringLiteral("edtMinEntries"));
  auto* topShift = new QComboBox(this);
  topShift->setObjectName(QStringLiteral("cbTopShift"));
  auto* downShift = new QCheckBox(QStringLiteral("Down-shift vanaf 8,000"), this);
  downShift->setObjectName(QStringLiteral("chkDownShift"));
  FList = new QTreeWidget(this);
  FList->setObjectName(QStringLiteral("lvEntries"));
  FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FList->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Rating"), QStringLiteral("Verschil")});
  FList->setContextMenuPolicy(Qt::CustomContextMenu);
  auto button = [this](const char* caption, const char* name) {
    return PlainButton(this, QString::fromUtf8(caption), name);
  };
  QPushButton* add = button("Toevoegen", "btnAdd");
  QPushButton* remove = button("Verwijderen", "btnRemove");
  QPushButton* autoGroup = button("Auto", "btnAuto");
  QPushButton* resetSections = button("Reset", "btnResetSections");
  QPushButton* split = button("Splitsen", "btnSplit");
  QPushButton* resetSplit = button("Reset", "btnResetSplit");
  QPushButton* close = button("Sluiten", "btnClose");
  FBinder->Bind(FForm.Events, events);
  FBinder->Bind(FForm.MinEntries, minimum);
  FBinder->Bind(FForm.TopShiftBox, topShift);
  FBinder->Bind(FForm.DownShift, downShift);
  FBinder->OnChange(events, [this] { FForm.EventChanged(); });
  FBinder->OnChange(topShift, [this] { FForm.TopShiftChanged(); });
  FBinder->OnClick(add, [this] { FForm.AddSection(SelectedRows()); });
  FBinder->OnClick(remove, [this] {
    const std::vector<int32_t> rows = SelectedRows();
    FForm.RemoveSection(rows.empty() ? -1 : rows.front());
  });
  FBinder->OnClick(autoGroup, [this] { FForm.Auto(); });
  FBinder->OnClick(resetSections, [this] { FForm.ResetSections(); });
  FBinder->OnClick(split, [this] { FForm.Split(); });
  FBinder->OnClick(resetSplit, [this] { FForm.ResetSplit(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(FList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const std::vector<int32_t> rows = SelectedRows();
    if (rows.empty())
      return;
    QMenu menu(this);
    QAction* start = menu.addAction(QStringLiteral("Start Group"));
    QAction* stop = menu.addAction(QStringLiteral("Remove Group"));
    QAction* chosen = menu.exec(FList->viewport()->mapToGlobal(at));
    FBinder->Run([&] {
      if (chosen == start)
        FForm.StartGroup(rows.front());
      else if (chosen == stop)
        FForm.RemoveGroup(rows.front());
    });
  });
  FBinder->AddRefresh([=, this] {
    add->setEnabled(FForm.AddEnabled);
    remove->setEnabled(FForm.RemoveEnabled);
    autoGroup->setEnabled(FForm.AutoEnabled);
    resetSections->setEnabled(FForm.ResetSectionsEnabled);
    split->setEnabled(FForm.SplitEnabled);
    resetSplit->setEnabled(FForm.ResetSplitEnabled);
    FList->clear();
    std::vector<QTreeWidgetItem*> headings;
    for (const QString& caption : FForm.Groups) {
      headings.push_back(new QTreeWidgetItem(FList, {caption}));
      headings.back()->setFirstColumnSpanned(true);
    }
    for (size_t i = 0; i < FForm.Rows.size(); ++i) {
      const TRatingRow& row = FForm.Rows[i];
      if (row.Group < 1 || size_t(row.Group) > headings.size())
        continue;
      auto* item =
          new QTreeWidgetItem(headings[size_t(row.Group - 1)], {row.Name, row.Rating, row.Difference});
      item->setData(0, Qt::UserRole, int(i));
      if (row.Entry)
        item->setIcon(0, listpictures::Icon(row.Picture));
    }
    FList->expandAll();
  });
  auto* settings = new QFormLayout;
  settings->addRow(QStringLiteral("Onderdeel:"), events);
  settings->addRow(QStringLiteral("Min. spelers per sectie:"), minimum);
  settings->addRow(QStringLiteral("Top-shift:"), topShift);
  settings->addRow(downShift);
  auto* sectionBox = new QGroupBox(QStringLiteral("Sectie:"), this);
  auto* sectionButtons = new QHBoxLayout(sectionBox);
  for (QPushButton* b : {add, remove, autoGroup, resetSections})
    sectionButtons->addWidget(b);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(split);
  bottom->addWidget(resetSplit);
  bottom->addStretch();
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(settings);
  layout->addWidget(sectionBox);
  layout->addWidget(FList, 1);
  layout->addLayout(bottom);
  resize(560, 600);
  FBinder->Refresh();
}

TfrmRating::~TfrmRating() = default;

std::vector<int32_t> TfrmRating::SelectedRows() const {
  std::vector<int32_t> rows;
  for (const QTreeWidgetItem* item : FList->selectedItems())
    if (item->data(0, Qt::UserRole).isValid())
      rows.push_back(item->data(0, Qt::UserRole).toInt());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TfrmRating::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The refusal comes once the dialog stands on the screen.
  QTimer::singleShot(0, this, [this] { FBinder->Run([this] { FForm.Activated(); }); });
}
