#include "controls/selectsheet.h"

#include "foundation/excelimport.h"
#include "foundation/stringtable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace str::selectsheet {
inline constexpr TStringEntry Caption{0, "Select Sheet"};
inline constexpr TStringEntry Ok{0, "OK"};
inline constexpr TStringEntry Cancel{0, "Cancel"};
}  // namespace str::selectsheet

TfrmSelectSheet::TfrmSelectSheet(QWidget* parent) : QDialog(parent) {
  setWindowTitle(LoadStr(str::selectsheet::Caption));
  lvSheet = new QListWidget(this);
  Button1 = new QPushButton(LoadStr(str::selectsheet::Ok), this);
  Button2 = new QPushButton(LoadStr(str::selectsheet::Cancel), this);
  Button1->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvSheet);
  layout->addLayout(buttons);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(lvSheet, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelectSheet::SetXLS(const TXLSWorkbook& xls) {
  FXLS = &xls;
  FSheet = nullptr;
  lvSheet->clear();
  for (int32_t i = 0; i < xls.Count(); ++i)
    lvSheet->addItem(xls.Sheet(i)->Name());
}

void TfrmSelectSheet::Button1Click() {
  const int row = lvSheet->currentRow();
  if (!FXLS || row < 0 || !lvSheet->currentItem() || !lvSheet->currentItem()->isSelected())
    return;
  FSheet = FXLS->Sheet(row);
  accept();
}

TXLSWorksheet* ChooseWorksheet(const TXLSWorkbook& xls) {
  TfrmSelectSheet dialog;
  dialog.SetXLS(xls);
  return dialog.exec() == QDialog::Accepted ? dialog.Sheet() : nullptr;
}

void FillFieldCombo(QComboBox& combo, const TFieldLink& link) {
  combo.clear();
  for (const TFieldLink::TItem& item : link.Items)
    combo.addItem(item.Text, item.Column);
  combo.setCurrentIndex(link.ItemIndex);
}

void ReadFieldCombo(const QComboBox& combo, TFieldLink& link) {
  link.ItemIndex = combo.currentIndex();
}
