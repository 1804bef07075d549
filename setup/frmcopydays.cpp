#include "setup/frmcopydays.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

TfrmCopyDays::TfrmCopyDays(TTournament& tournament, QWidget* parent) : QDialog(parent), FForm(tournament) {
  using namespace str::copydays;
  setObjectName(QStringLiteral("frmCopyDays"));
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(LoadStr(From), this), 0, 0);
  layout->addWidget(new QLabel(LoadStr(To), this), 0, 1);
  lbFrom = new QListWidget(this);
  lbFrom->setObjectName(QStringLiteral("lbFrom"));
  lbFrom->setSelectionMode(QAbstractItemView::SingleSelection);
  lbTo = new QListWidget(this);
  lbTo->setObjectName(QStringLiteral("lbTo"));
  const QIcon day = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  for (const TCopyDaysForm::TDayItem& item : FForm.Days) {
    lbFrom->addItem(new QListWidgetItem(day, item.Caption));
    auto* target = new QListWidgetItem(day, item.Caption);
    target->setFlags(target->flags() | Qt::ItemIsUserCheckable);
    lbTo->addItem(target);
  }
  layout->addWidget(lbFrom, 1, 0);
  layout->addWidget(lbTo, 1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* all = buttons->addButton(LoadStr(All), QDialogButtonBox::ActionRole);
  all->setObjectName(QStringLiteral("btnAll"));
  QPushButton* none = buttons->addButton(LoadStr(None), QDialogButtonBox::ActionRole);
  none->setObjectName(QStringLiteral("btnNone"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout->addWidget(buttons, 2, 0, 1, 2);
  connect(all, &QPushButton::clicked, this, [this] {
    ReadForm();
    FForm.All();
    ShowForm();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    ReadForm();
    FForm.None();
    ShowForm();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmCopyDays::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lbFrom, &QListWidget::itemDoubleClicked, this, &TfrmCopyDays::accept);
  connect(lbTo, &QListWidget::itemDoubleClicked, this, &TfrmCopyDays::accept);
  ShowForm();
}

void TfrmCopyDays::SetDay(TTournamentDay* day) {
  ReadForm();
  FForm.SetDay(day);
  ShowForm();
}

void TfrmCopyDays::ShowForm() {
  for (int i = 0; i < lbTo->count() && i < int(FForm.Days.size()); ++i)
    lbTo->item(i)->setCheckState(FForm.Days[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
  lbFrom->clearSelection();
  if (FForm.Source >= 0 && FForm.Source < lbFrom->count()) {
    lbFrom->setCurrentRow(FForm.Source);
    lbFrom->item(FForm.Source)->setSelected(true);
  }
}

void TfrmCopyDays::ReadForm() {
  for (int i = 0; i < lbTo->count() && i < int(FForm.Days.size()); ++i)
    FForm.Days[size_t(i)].Checked = lbTo->item(i)->checkState() == Qt::Checked;
  const QList<QListWidgetItem*> selected = lbFrom->selectedItems();
  FForm.Source = selected.isEmpty() ? -1 : lbFrom->row(selected.first());
}

void TfrmCopyDays::accept() {
  ReadForm();
  if (FForm.CanClose())
    QDialog::accept();
}
