#include "draws/gui/drawcleardialog.h"

#include "foundation/commandguard.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmDrawClear::TfrmDrawClear(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament) {
  using namespace str::drawclear;
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(SelectDraws), this));

  FDraws = new QTreeWidget(this);
  FDraws->setRootIsDecorated(false);
  FDraws->setHeaderLabels(
      {LoadStr(Draw), LoadStr(Type), LoadStr(Size), LoadStr(Consolation), LoadStr(Playoff)});
  for (const TDrawClearForm::TRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(FDraws, {row.Name, row.Type, row.Size, row.Consolation, row.Playoff});
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setCheckState(0, Qt::Unchecked);
  }
  FDraws->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  layout->addWidget(FDraws);

  auto* options = new QHBoxLayout;
  FEntries = new QCheckBox(LoadStr(Entries), this);
  FTimes = new QCheckBox(LoadStr(Times), this);
  FResults = new QCheckBox(LoadStr(Results), this);
  FOfficials = new QCheckBox(LoadStr(Officials), this);
  FLinks = new QCheckBox(LoadStr(Links), this);
  for (QCheckBox* box : {FEntries, FTimes, FResults, FOfficials, FLinks})
    options->addWidget(box);
  options->addStretch();
  layout->addLayout(options);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* none = buttons->addButton(LoadStr(None), QDialogButtonBox::ActionRole);
  QPushButton* all = buttons->addButton(LoadStr(All), QDialogButtonBox::ActionRole);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(none, &QPushButton::clicked, this, [this] { CheckAll(false); });
  connect(all, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmDrawClear::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TfrmDrawClear::reject);
  layout->addWidget(buttons);
  resize(560, 420);
}

void TfrmDrawClear::CheckAll(bool checked) {
  for (int i = 0; i < FDraws->topLevelItemCount(); ++i)
    FDraws->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TfrmDrawClear::accept() {
  for (int i = 0; i < FDraws->topLevelItemCount(); ++i)
    FForm.Rows[i].Checked = FDraws->topLevelItem(i)->checkState(0) == Qt::Checked;
  FForm.ClearEntries = FEntries->isChecked();
  FForm.ClearTimes = FTimes->isChecked();
  FForm.ClearResults = FResults->isChecked();
  FForm.ClearOfficials = FOfficials->isChecked();
  FForm.ClearLinks = FLinks->isChecked();
  setEnabled(false);
  // What was cleared before a failure is committed all the same, so the dialog closes with
  // OK either way and the main window shows the draws as they now are.
  RunGuarded(FUI, [this] {
    TBusyCursor busy(FUI);
    FForm.Apply();
  });
  setEnabled(true);
  QDialog::accept();
}
