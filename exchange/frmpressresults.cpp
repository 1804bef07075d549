#include "exchange/frmpressresults.h"

#include "exchange/pressresults.h"
#include "foundation/stringtable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace str::frmpressresults {
inline constexpr TStringEntry Caption{0, "Press Results"};
inline constexpr TStringEntry Day{0, "Day"};
inline constexpr TStringEntry Names{0, "Names:"};
inline constexpr TStringEntry Extra{0, "Extra:"};
inline constexpr TStringEntry Ok{0, "OK"};
inline constexpr TStringEntry Cancel{0, "Cancel"};
}  // namespace str::frmpressresults

TfrmPressResults::TfrmPressResults(TPressResultsForm& form, QWidget* parent) : QDialog(parent), FForm(form) {
  using namespace str::frmpressresults;
  setWindowTitle(LoadStr(Caption));
  lvDay = new QListWidget(this);
  Label1 = new QLabel(LoadStr(Names), this);
  Label4 = new QLabel(LoadStr(Extra), this);
  Button1 = new QPushButton(LoadStr(Ok), this);
  Button2 = new QPushButton(LoadStr(Cancel), this);
  Button1->setDefault(true);
  cbName = new QComboBox(this);
  cbMatchExtra = new QComboBox(this);

  auto* grid = new QGridLayout(this);
  auto* dayLabel = new QLabel(LoadStr(Day), this);
  grid->addWidget(dayLabel, 0, 0, 1, 2);
  grid->addWidget(lvDay, 1, 0, 1, 2);
  grid->addWidget(Label1, 2, 0);
  grid->addWidget(cbName, 2, 1);
  grid->addWidget(Label4, 3, 0);
  grid->addWidget(cbMatchExtra, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  grid->addLayout(buttons, 4, 0, 1, 2);

  FForm.Load();
  lvDay->addItems(FForm.DayCaptions);
  if (FForm.DayIndex >= 0) {
    lvDay->setCurrentRow(FForm.DayIndex);
    lvDay->scrollToItem(lvDay->currentItem());
  }
  cbName->addItems(TPressResultsForm::NameItems());
  cbMatchExtra->addItems(TPressResultsForm::ExtraItems());
  cbName->setCurrentIndex(FForm.NameIndex);
  cbMatchExtra->setCurrentIndex(FForm.ExtraIndex);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPressResults::Button1Click() {
  const QListWidgetItem* day = lvDay->currentItem();
  FForm.DayIndex = day && day->isSelected() ? lvDay->currentRow() : -1;
  FForm.NameIndex = cbName->currentIndex();
  FForm.ExtraIndex = cbMatchExtra->currentIndex();
  if (FForm.Button1Click())
    accept();
}
