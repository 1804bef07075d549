#include "app/systeminfo/formsysteminfo.h"

#include "app/systeminfo/systemanalyzer.h"
#include "foundation/userinterface.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int FaqRole = Qt::UserRole + 1;

QIcon NodeIcon(int image) {
  QStyle* style = QApplication::style();
  switch (image) {
    case TInfoNode::imSufficient:
      return style->standardIcon(QStyle::SP_DialogApplyButton);
    case TInfoNode::imLink:
      return style->standardIcon(QStyle::SP_ArrowRight);
    case TInfoNode::imInsufficient:
      return style->standardIcon(QStyle::SP_MessageBoxCritical);
    default:
      return {};
  }
}

void AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const TInfoNode& node) {
  auto* item = parent ? new QTreeWidgetItem(parent, {node.Text}) : new QTreeWidgetItem(tree, {node.Text});
  if (node.Image != TInfoNode::imNone)
    item->setIcon(0, NodeIcon(node.Image));
  if (node.Bold) {
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
  }
  if (node.Faq)
    item->setData(0, FaqRole, node.Faq);
  for (const TInfoNode& child : node.Children)
    AddNode(tree, item, child);
  item->setExpanded(node.Expanded);
}
}  // namespace

TFormSystemInfo::TFormSystemInfo(IUserInterface& ui, QWidget* parent) : QDialog(parent), FUI(ui) {
  setWindowTitle(LoadStr(str::systeminfo::Caption));
  setObjectName(QStringLiteral("FormSystemInfo"));
  tvMain = new QTreeWidget(this);
  tvMain->setObjectName(QStringLiteral("tvMain"));
  tvMain->setHeaderHidden(true);
  tvMain->setColumnCount(1);
  // Long explanations are not cut: the column takes its text's width and the view scrolls.
  tvMain->header()->setStretchLastSection(false);
  tvMain->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(tvMain, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { tvMainDblClick(item); });
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tvMain);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(720, 320);
}

bool TFormSystemInfo::AnalyzeSystem(const ISystemAnalyzer& analyzer) {
  const TSystemInfoTree tree = BuildSystemInfoTree(analyzer.Facts());
  tvMain->clear();
  for (const TInfoNode& node : tree.Nodes)
    AddNode(tvMain, nullptr, node);
  if (tvMain->topLevelItemCount() > 0)
    tvMain->scrollToItem(tvMain->topLevelItem(0));
  return tree.Sufficient;
}

void TFormSystemInfo::tvMainDblClick(QTreeWidgetItem* item) {
  if (!item)
    return;
  const int faq = item->data(0, FaqRole).toInt();
  if (faq > 0)
    FUI.OpenUrl(FaqUrl(faq));
}

void ShowSystemInfo(QWidget* owner, IUserInterface& ui) {
  TFormSystemInfo form(ui, owner);
  TSystemAnalyzer analyzer;
  form.AnalyzeSystem(analyzer);
  form.exec();
}
