#include "setup/frmgroupsizes.h"

#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmGroupSizes::TfrmGroupSizes(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::groupsizes::Caption));
  auto* grouping = new QComboBox(this);
  grouping->setObjectName(QStringLiteral("Grouping"));
  auto* maxSize = new QSpinBox(this);
  maxSize->setObjectName(QStringLiteral("MaxGroupSize"));
  FBinder->Bind(FForm.Grouping, grouping);
  FBinder->Bind(FForm.MaxGroupSize, maxSize);
  FBinder->OnChange(grouping, [this] { FForm.LoadGroupSizes(); });
  FBinder->OnChange(maxSize, [this] { FForm.LoadGroupSizes(); });
  FTable = new QTreeWidget(this);
  FTable->setRootIsDecorated(false);
  FTable->setHeaderLabels({QStringLiteral("Entries"), QStringLiteral("Groups"), QStringLiteral("Sizes"),
                           QStringLiteral("Matches")});
  FBinder->AddRefresh([this] {
    FTable->setUpdatesEnabled(false);
    FTable->clear();
    for (const TGroupSizesForm::TRow& row : FForm.Rows) {
      auto* item = new QTreeWidgetItem(FTable, {QString::number(row.Entries), QString::number(row.Groups),
                                                row.Sizes, QString::number(row.Matches)});
      item->setTextAlignment(1, Qt::AlignRight);
      item->setTextAlignment(3, Qt::AlignRight);
    }
    FTable->setUpdatesEnabled(true);
  });
  const int widths[] = {60, 60, 130, 70};
  for (int column = 0; column < 4; ++column)
    FTable->setColumnWidth(column, widths[column]);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Grouping:"), grouping);
  form->addRow(QStringLiteral("Max Group Size:"), maxSize);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(FTable);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(380, 560);
}

TfrmGroupSizes::~TfrmGroupSizes() = default;

void TfrmGroupSizes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Run([this] { FForm.Show(); });
}
