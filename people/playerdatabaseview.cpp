#include "people/playerdatabaseview.h"

#include "controls/formbinder.h"
#include "controls/htmlhelp.h"
#include "people/playerdatabasemodel.h"

#include <QDialog>
#include <QHBoxLayout>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

QPushButton* PlayerDBButton(const QString& caption, const char* name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

void ShowDateColour(QLineEdit* edit, bool red) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Text, red ? QColor(Qt::red) : QColor(Qt::black));
  edit->setPalette(palette);
}

TWizardButtons AddWizardButtons(QDialog& dialog, TFormBinder& binder, int32_t helpContext, TTextField& back,
                                TTextField& next, std::function<void()> onBack, std::function<void()> onNext,
                                std::function<bool()> finished, const std::vector<QWidget*>& own) {
  TWizardButtons buttons;
  auto* help = PlayerDBButton(QStringLiteral("Help"), "btnHelp");
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [helpContext] { HTMLHelp().ShowContext(helpContext); });
  buttons.Back = PlayerDBButton(back.Caption, "btnBack");
  buttons.Next = PlayerDBButton(next.Caption, "btnNext");
  auto* cancel = PlayerDBButton(QStringLiteral("Cancel"), "btnCancel");
  binder.Follow(back, buttons.Back);
  QPushButton* nextButton = buttons.Next;
  binder.AddRefresh([nextButton, &next] { nextButton->setText(next.Caption); });
  binder.OnClick(buttons.Back, std::move(onBack));
  binder.OnClick(buttons.Next, [&dialog, onNext = std::move(onNext), finished = std::move(finished)] {
    onNext();
    if (finished())
      dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  buttons.Row = new QHBoxLayout;
  buttons.Row->addWidget(help);
  for (QWidget* widget : own)
    buttons.Row->addWidget(widget);
  buttons.Row->addStretch();
  buttons.Row->addWidget(buttons.Back);
  buttons.Row->addWidget(buttons.Next);
  buttons.Row->addWidget(cancel);
  return buttons;
}

TPlayerDatabaseView::TPlayerDatabaseView(TPlayerDatabaseTableModel* model, bool multiSelect, QWidget* parent)
    : QTreeView(parent), FModel(model) {
  setModel(model);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setStretchLastSection(false);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!FShowing && OnSelectionChanged)
      OnSelectionChanged();
  });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (!FShowing && OnSelectionChanged)
      OnSelectionChanged();
  });
  connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    if (OnDoubleClick && index.isValid())
      OnDoubleClick(index.row());
  });
}

std::vector<int32_t> TPlayerDatabaseView::SelectedRows() const {
  std::vector<int32_t> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

int32_t TPlayerDatabaseView::CurrentRow() const {
  const QModelIndex current = selectionModel()->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TPlayerDatabaseView::ShowSelection(const std::vector<int32_t>& rows, int32_t current) {
  if (rows == SelectedRows() && current == CurrentRow())
    return;
  FShowing = true;
  QItemSelection selection;
  for (const int32_t row : rows)
    if (row >= 0 && row < FModel->rowCount())
      selection.select(FModel->index(row, 0), FModel->index(row, FModel->columnCount() - 1));
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (current >= 0 && current < FModel->rowCount()) {
    selectionModel()->setCurrentIndex(FModel->index(current, 0), QItemSelectionModel::NoUpdate);
    scrollTo(FModel->index(current, 0));
  }
  FShowing = false;
}

void TPlayerDatabaseView::SetColumnWidths(const std::vector<int>& widths) {
  for (size_t i = 0; i < widths.size(); ++i)
    setColumnWidth(int(i), widths[i]);
}

void TPlayerDatabaseView::keyboardSearch(const QString& search) {
  if (!OnFind) {
    QTreeView::keyboardSearch(search);
    return;
  }
  const int32_t row = OnFind(search);
  if (row < 0)
    return;
  selectionModel()->setCurrentIndex(FModel->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(FModel->index(row, 0));
}
