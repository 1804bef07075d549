#include "reports/gui/frmwithdrawalsoverview.h"

#include "foundation/commandguard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
namespace wdo = str::withdrawalsoverview;
}  // namespace

TfrmWithdrawalsOverview::TfrmWithdrawalsOverview(TQORListServices services,
                                                 std::function<bool(TWithDrawal*)> editWithdrawal,
                                                 QWidget* parent)
    : QDialog(parent), FUI(services.UI), FForm(services, std::move(editWithdrawal)) {
  setObjectName(QStringLiteral("frmWithdrawalsOverview"));
  setWindowTitle(LoadStr(wdo::Caption));
  lvWithdrawal = new QTreeWidget(this);
  lvWithdrawal->setObjectName(QStringLiteral("lvWithdrawal"));
  lvWithdrawal->setRootIsDecorated(false);
  lvWithdrawal->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvWithdrawal->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvWithdrawal->setHeaderLabels({LoadStr(wdo::Player), LoadStr(wdo::Round), LoadStr(wdo::Date),
                                 LoadStr(wdo::Type), LoadStr(wdo::Medical), LoadStr(wdo::FollowUp)});
  const int widths[] = {140, 70, 100, 120, 60, 60};
  for (int c = 0; c < 6; ++c)
    lvWithdrawal->setColumnWidth(c, widths[c]);
  auto button = [this](const char* name, const TStringEntry& caption) {
    auto* b = new QPushButton(LoadStr(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* remove = button("Button1", wdo::Delete);
  QPushButton* print = button("Button4", wdo::Print);
  QPushButton* close = button("Button3", wdo::Close);
  auto selected = [this] {
    const QTreeWidgetItem* item = lvWithdrawal->currentItem();
    FForm.ItemIndex = item && item->isSelected()
                          ? lvWithdrawal->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item))
                          : -1;
  };
  connect(remove, &QPushButton::clicked, this, [this, selected] {
    selected();
    Guarded([this] { FForm.Delete(); });
  });
  connect(lvWithdrawal, &QTreeWidget::itemDoubleClicked, this, [this, selected] {
    selected();
    Guarded([this] { FForm.Open(); });
  });
  connect(print, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.Print(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(remove);
  buttons->addStretch(1);
  buttons->addWidget(print);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvWithdrawal, 1);
  layout->addLayout(buttons);
  resize(620, 360);
  FForm.FillList();
  Refresh();
}

void TfrmWithdrawalsOverview::Guarded(const std::function<void()>& handler) {
  RunGuarded(FUI, handler);
  Refresh();
}

void TfrmWithdrawalsOverview::Refresh() {
  lvWithdrawal->setUpdatesEnabled(false);
  lvWithdrawal->clear();
  for (const TWithdrawalsOverviewForm::TRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(lvWithdrawal,
                                     {row.Player, row.Round, row.Date, row.Type, row.Medical, row.FollowUp});
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  if (QTreeWidgetItem* item = FForm.ItemIndex >= 0 ? lvWithdrawal->topLevelItem(FForm.ItemIndex) : nullptr) {
    lvWithdrawal->setCurrentItem(item);
    lvWithdrawal->scrollToItem(item);
  }
  lvWithdrawal->setUpdatesEnabled(true);
}
