#include "draws/gui/lotterylist.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

constexpr int LotteryBelowRole = Qt::UserRole + 1;  // 1 silver, 2 black

// Paints the line under a row that ends a pair or a qualifying section.
class TLotteryLineDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const int below = index.siblingAtColumn(0).data(LotteryBelowRole).toInt();
    if (below == 0)
      return;
    painter->save();
    painter->setPen(below == 2 ? QColor(Qt::black) : QColor(192, 192, 192));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
  }
};

}  // namespace

QTreeWidget* NewLotteryList(QWidget* parent, const QStringList& headers, const std::vector<int>& widths) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QStringLiteral("lvLottery"));
  list->setRootIsDecorated(false);
  list->setHeaderLabels(headers);
  for (size_t i = 0; i < widths.size(); ++i)
    list->setColumnWidth(int(i), widths[i]);
  list->setItemDelegate(new TLotteryLineDelegate(list));
  return list;
}

void FillLotteryList(QTreeWidget* list, const std::vector<TLotteryRow>& rows) {
  list->clear();
  for (const TLotteryRow& row : rows) {
    auto* item = new QTreeWidgetItem(list);
    if (row.Header) {
      item->setText(0, row.Team);
      item->setFirstColumnSpanned(true);
      QFont bold = item->font(0);
      bold.setBold(true);
      item->setFont(0, bold);
      continue;
    }
    item->setText(0, QStringLiteral("      ") + row.Line);
    item->setText(1, row.Seed);
    item->setText(2, row.Team);
    item->setText(3, row.Separation);
    item->setData(0, LotteryBelowRole, row.BlackBelow ? 2 : row.SilverBelow ? 1 : 0);
  }
}
