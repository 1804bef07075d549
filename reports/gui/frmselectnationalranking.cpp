#include "reports/gui/frmselectnationalranking.h"

#include "foundation/commandguard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
namespace nr = str::nationalranking;
}

TfrmSelectNationalRanking::TfrmSelectNationalRanking(TQORListServices services, QWidget* parent)
    : QDialog(parent), FUI(services.UI), FForm(services) {
  setObjectName(QStringLiteral("frmSelectNationalRanking"));
  setWindowTitle(LoadStr(nr::Caption));
  auto* label = new QLabel(LoadStr(nr::CheckBefore), this);
  label->setObjectName(QStringLiteral("Label1"));
  lvChip = new QListWidget(this);
  lvChip->setObjectName(QStringLiteral("lvChip"));
  btnPrint = new QPushButton(LoadStr(nr::Print), this);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  StringGrid1 = new QTableWidget(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setColumnCount(TSelectNationalRankingForm::ColumnCount);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  for (int c = 0; c < TSelectNationalRankingForm::ColumnCount; ++c)
    StringGrid1->setColumnWidth(c, 80);
  StringGrid1->verticalHeader()->setDefaultSectionSize(16);
  lblPositions = new QLabel(this);
  lblPositions->setObjectName(QStringLiteral("lblPositions"));
  btnQA = new QPushButton(LoadStr(nr::SetQA), this);
  btnQA->setObjectName(QStringLiteral("btnQA"));
  auto* close = new QPushButton(LoadStr(nr::Close), this);
  close->setObjectName(QStringLiteral("Button1"));
  for (QPushButton* b : {btnPrint, btnQA, close})
    b->setAutoDefault(false);

  connect(lvChip, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (FRefreshing)
      return;
    const int32_t row = lvChip->row(item);
    const bool checked = item->checkState() == Qt::Checked;
    Guarded([this, row, checked] { FForm.SetChecked(row, checked); });
  });
  connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (FRefreshing)
      return;
    const int32_t row = item->row(), column = item->column();
    const QString text = item->text();
    Guarded([this, row, column, text] { FForm.SetCellText(column, row, text); });
  });
  connect(btnQA, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.SetQA(); }); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.Print(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(lvChip);
  layout->addWidget(btnPrint, 0, Qt::AlignLeft);
  layout->addWidget(StringGrid1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblPositions);
  bottom->addStretch(1);
  bottom->addWidget(btnQA);
  bottom->addWidget(close);
  layout->addLayout(bottom);
  resize(420, 480);
  Refresh();
}

void TfrmSelectNationalRanking::SetEvent(TEvent* event) {
  Guarded([this, event] { FForm.SetEvent(event); });
}

void TfrmSelectNationalRanking::Guarded(const std::function<void()>& handler) {
  RunGuarded(FUI, handler);
  Refresh();
}

void TfrmSelectNationalRanking::Refresh() {
  FRefreshing = true;
  if (lvChip->count() != int(FForm.Checks.size())) {
    lvChip->clear();
    for (const TSelectNationalRankingForm::TCheck& check : FForm.Checks) {
      auto* item = new QListWidgetItem(check.Text, lvChip);
      item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }
  }
  for (int i = 0; i < lvChip->count(); ++i)
    lvChip->item(i)->setCheckState(FForm.Checks[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
  StringGrid1->setRowCount(int(FForm.Grid.size()));
  for (int row = 0; row < int(FForm.Grid.size()); ++row)
    for (int column = 0; column < TSelectNationalRankingForm::ColumnCount; ++column) {
      QTableWidgetItem* cell = StringGrid1->item(row, column);
      if (!cell) {
        cell = new QTableWidgetItem;
        StringGrid1->setItem(row, column, cell);
      }
      cell->setText(FForm.Grid[size_t(row)][size_t(column)]);
      Qt::ItemFlags flags = Qt::ItemIsEnabled;
      if (FForm.CanEditCell(column, row))
        flags |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
      cell->setFlags(flags);
      QFont font = cell->font();
      font.setBold(row == 0);
      cell->setFont(font);
    }
  lblPositions->setText(FForm.PositionsText);
  btnQA->setEnabled(FForm.QAEnabled);
  btnPrint->setEnabled(FForm.PrintEnabled);
  FRefreshing = false;
}
