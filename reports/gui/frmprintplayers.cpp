#include "reports/gui/frmprintplayers.h"

#include "foundation/commandguard.h"
#include "reports/gui/dialogbuttons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmPrintPlayers::TfrmPrintPlayers(const TTournament& tournament, TConfiguration& config,
                                   IReportRunner& runner, IUserInterface& ui,
                                   const TPlayerFieldSettings& settings, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, config, runner, ui, settings) {
  setObjectName(QStringLiteral("frmPrintPlayers"));
  setWindowTitle(LoadStr(str::printplayers::Caption));
  lvFields = new QTreeWidget(this);
  lvFields->setObjectName(QStringLiteral("lvFields"));
  lvFields->setRootIsDecorated(false);
  lvFields->setHeaderLabels({LoadStr(str::printdialog::Field)});
  lvFields->setSelectionBehavior(QAbstractItemView::SelectRows);
  cbOrder = new QComboBox(this);
  cbOrder->setObjectName(QStringLiteral("cbOrder"));
  auto button = [this](const char* name, const TStringEntry& caption) {
    auto* b = new QPushButton(LoadStr(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* all = button("Button1", str::printdialog::All);
  QPushButton* none = button("Button2", str::printdialog::None);
  QPushButton* preview = button("Button3", str::printdialog::Preview);
  QPushButton* excel = button("Button4", str::printdialog::Excel);
  QPushButton* close = button("Button5", str::printdialog::Close);
  preview->setDefault(true);
  connect(all, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAll(true); }); });
  connect(none, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAll(false); }); });
  connect(preview, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.Preview(); }); });
  connect(excel, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.ExportToExcel(); }); });
  FClose = close;
  connect(close, &QPushButton::clicked, this, [this] {
    ReadTicks();
    FForm.Close();
    reject();
  });
  connect(lvFields, &QTreeWidget::itemChanged, this, [this] { ReadTicks(); });
  connect(cbOrder, &QComboBox::currentIndexChanged, this, [this](int index) { FForm.OrderIndex = index; });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(str::printdialog::SelectFields), this));
  auto* middle = new QHBoxLayout;
  middle->addWidget(lvFields, 1);
  auto* side = new QVBoxLayout;
  for (QPushButton* b : {all, none})
    side->addWidget(b);
  side->addStretch(1);
  middle->addLayout(side);
  layout->addLayout(middle, 1);
  auto* order = new QHBoxLayout;
  order->addWidget(new QLabel(LoadStr(str::printdialog::Order), this));
  order->addWidget(cbOrder, 1);
  layout->addLayout(order);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {preview, excel, close})
    buttons->addWidget(b);
  layout->addLayout(buttons);
  resize(340, 520);

  FForm.Create();
  Refresh();
}

void TfrmPrintPlayers::Guarded(const std::function<void()>& handler) {
  ReadTicks();
  RunGuarded(FUI, handler);
  Refresh();
}

void TfrmPrintPlayers::ReadTicks() {
  for (int i = 0; i < lvFields->topLevelItemCount() && i < int(FForm.Rows.size()); ++i)
    FForm.Rows[size_t(i)].Checked = lvFields->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void TfrmPrintPlayers::Refresh() {
  const QSignalBlocker blockFields(lvFields);
  const QSignalBlocker blockOrder(cbOrder);
  if (lvFields->topLevelItemCount() != int(FForm.Rows.size())) {
    lvFields->clear();
    for (const TPrintPlayersForm::TRow& row : FForm.Rows)
      new QTreeWidgetItem(lvFields, {row.Field.Caption});
  }
  for (int i = 0; i < lvFields->topLevelItemCount(); ++i)
    lvFields->topLevelItem(i)->setCheckState(0, FForm.Rows[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
  if (cbOrder->count() != int(FForm.Orders.size())) {
    cbOrder->clear();
    for (const TPlayerOrder& order : FForm.Orders)
      cbOrder->addItem(order.Caption);
  }
  cbOrder->setCurrentIndex(FForm.OrderIndex);
}

void TfrmPrintPlayers::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    FClose->click();
    return;
  }
  QDialog::keyPressEvent(event);
}
