#include "setup/propertieswidgets.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "foundation/datetime.h"
#include "setup/daytimesworkingcopy.h"

#include <QAbstractItemDelegate>
#include <QCalendarWidget>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {
// A field's caption as the form gives it, else the page's own.
QString FieldCaption(const TFormField& field, const QString& fallback) {
  return field.Caption.isEmpty() ? fallback : field.Caption;
}

template <class Control, class Field>
Control* AddBoundRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, Field& field,
                     const QString& caption, const char* name) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  auto* label = new QLabel(FieldCaption(field, caption), parent);
  binder.Bind(field, control);
  binder.Follow(field, label);
  layout->addRow(label, control);
  return control;
}
}  // namespace

QLineEdit* AddTextRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, TTextField& field,
                      const QString& caption, const char* name) {
  return AddBoundRow<QLineEdit>(parent, layout, binder, field, caption, name);
}

QComboBox* AddChoiceRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, TChoiceField& field,
                        const QString& caption, const char* name) {
  return AddBoundRow<QComboBox>(parent, layout, binder, field, caption, name);
}

QDateEdit* AddDateRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, TDateField& field,
                      const QString& caption, const char* name) {
  QDateEdit* edit = AddBoundRow<QDateEdit>(parent, layout, binder, field, caption, name);
  edit->setCalendarPopup(true);
  return edit;
}

QCheckBox* AddCheck(QWidget* parent, QVBoxLayout* layout, TFormBinder& binder, TCheckField& field,
                    const QString& caption, const char* name) {
  auto* box = new QCheckBox(FieldCaption(field, caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  binder.Bind(field, box);
  binder.AddRefresh([box, &field] {
    if (!field.Caption.isEmpty())
      box->setText(field.Caption);
  });
  layout->addWidget(box);
  return box;
}

QGroupBox* AddRadioGroup(QWidget* parent, TFormBinder& binder, TChoiceField& field, const QString& caption,
                         const char* name, const char* radioPrefix) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(group);
  // Set while the radios show the field, so that their own signals change nothing.
  auto showing = std::make_shared<int32_t>(0);
  for (int i = 0; i < field.Count(); ++i) {
    auto* radio = new QRadioButton(field.Items[size_t(i)].Text, group);
    radio->setObjectName(QString::fromLatin1(radioPrefix) + QString::number(i));
    layout->addWidget(radio);
    QObject::connect(radio, &QRadioButton::toggled, group, [&field, showing, i](bool on) {
      if (on && *showing == 0)
        field.ItemIndex = i;
    });
    binder.AddRefresh([&field, showing, radio, i] {
      ++*showing;
      radio->setChecked(field.ItemIndex == i);
      --*showing;
    });
  }
  return group;
}

std::optional<TApplyResult> SavePropertiesSettings(TFormBinder& binder, IUserInterface& ui, TTimesGridView* times,
                                                   const std::function<TApplyResult()>& save) {
  if (times)
    times->CommitEditor();
  std::optional<TApplyResult> result;
  binder.Run([&] { RunGuarded(ui, [&] { result = save(); }); });
  return result;
}

QIcon PropertiesMenuIcon(const QStyle* style, int32_t image) {
  static const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_FileDialogInfoView,
                                                   QStyle::SP_DirHomeIcon,
                                                   QStyle::SP_FileDialogListView,
                                                   QStyle::SP_FileDialogDetailedView,
                                                   QStyle::SP_FileDialogContentsView,
                                                   QStyle::SP_BrowserReload,
                                                   QStyle::SP_DriveNetIcon,
                                                   QStyle::SP_ArrowRight,
                                                   QStyle::SP_FileDialogNewFolder,
                                                   QStyle::SP_DialogSaveButton,
                                                   QStyle::SP_ComputerIcon,
                                                   QStyle::SP_DialogApplyButton,
                                                   QStyle::SP_DirOpenIcon};
  const int32_t count = int32_t(std::size(pixmaps));
  if (image == 17 || image == 18)
    return style->standardIcon(image == 17 ? QStyle::SP_DirHomeIcon : QStyle::SP_DirLinkIcon);
  return style->standardIcon(pixmaps[image >= 0 && image < count ? image : 0]);
}

namespace {

// The icon drawn at `glyph` size, centred on a transparent square of the menu's icon size. The
// style has some pictures only small and others also large; one glyph size for all keeps the
// entries alike and every caption at the same place.
QIcon MenuSizedIcon(const QIcon& icon, const QSize& size, const QSize& glyph) {
  const QPixmap small = icon.pixmap(glyph.boundedTo(size));
  if (small.isNull())
    return icon;
  QPixmap square(size * small.devicePixelRatio());
  square.setDevicePixelRatio(small.devicePixelRatio());
  square.fill(Qt::transparent);
  QPainter painter(&square);
  const QSize shown = small.deviceIndependentSize().toSize();
  painter.drawPixmap((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2, small);
  return QIcon(square);
}

}  // namespace

// ---- keys ---------------------------------------------------------------------------------------

TPropertiesListKeys::TPropertiesListKeys(QObject* parent, std::function<void()> edit, std::function<void()> remove)
    : QObject(parent), FEdit(std::move(edit)), FRemove(std::move(remove)) {}

bool TPropertiesListKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FEdit) {
      FEdit();
      return true;
    }
    if (key == Qt::Key_Delete && FRemove) {
      FRemove();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---- lists --------------------------------------------------------------------------------------

TPropertiesTreeView::TPropertiesTreeView(QTreeWidget* tree, TPropertiesList& list)
    : QObject(tree), FTree(tree), FList(list) {
  tree->setRootIsDecorated(false);
  tree->setUniformRowHeights(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (FShowing > 0)
      return;
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    FList.Selected = selected.isEmpty() ? -1 : FTree->indexOfTopLevelItem(selected.first());
  });
  connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    const int row = FTree->indexOfTopLevelItem(item);
    if (FShowing > 0 || column != 0 || !FList.CheckBoxes || row < 0 || row >= int(FList.Rows.size()))
      return;
    FList.Rows[size_t(row)].Checked = item->checkState(0) == Qt::Checked;
  });
}

void TPropertiesTreeView::Show() {
  QStringList shown;
  for (const TPropertiesListRow& row : FList.Rows)
    shown << row.Caption + u'\t' + row.SubItems.join(u'\t');
  ++FShowing;
  if (shown != FShown || FTree->columnCount() != int(FList.Columns.size())) {
    FShown = shown;
    FTree->clear();
    QStringList headers;
    for (const TPropertiesListColumn& column : FList.Columns)
      headers << column.Caption;
    FTree->setColumnCount(int(headers.size()));
    FTree->setHeaderLabels(headers);
    for (int i = 0; i < int(FList.Columns.size()); ++i)
      FTree->setColumnWidth(i, FList.Columns[size_t(i)].Width);
    for (const TPropertiesListRow& row : FList.Rows) {
      QStringList texts{row.Caption};
      texts << row.SubItems;
      auto* item = new QTreeWidgetItem(FTree, texts);
      for (int i = 0; i < int(FList.Columns.size()); ++i)
        if (FList.Columns[size_t(i)].RightAligned)
          item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
      if (FList.CheckBoxes)
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
  }
  if (FList.CheckBoxes)
    for (int i = 0; i < FTree->topLevelItemCount() && i < int(FList.Rows.size()); ++i)
      FTree->topLevelItem(i)->setCheckState(0, FList.Rows[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
  FTree->clearSelection();
  if (FList.Selected >= 0 && FList.Selected < FTree->topLevelItemCount()) {
    QTreeWidgetItem* item = FTree->topLevelItem(FList.Selected);
    item->setSelected(true);
    FTree->setCurrentItem(item);
    FTree->scrollToItem(item);
  }
  --FShowing;
}

// ---- days ---------------------------------------------------------------------------------------

TDaysView::TDaysView(QListWidget* days, QCalendarWidget* calendar, TDayTimesWorkingCopy& copy)
    : QObject(days), FDays(days), FCalendar(calendar), FCopy(copy) {
  calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  connect(calendar, &QCalendarWidget::selectionChanged, this, [this] {
    if (FShowing == 0)
      FCopy.Calendar = FromQDate(FCalendar->selectedDate());
  });
  connect(days, &QListWidget::currentRowChanged, this, [this](int row) {
    if (FShowing == 0)
      FCopy.SelectedDay = row;
  });
}

void TDaysView::Show() {
  ++FShowing;
  QStringList captions;
  for (const TDayTimesWorkingCopy::TDayRow& row : FCopy.Days())
    captions << row.Caption;
  QStringList shown;
  for (int i = 0; i < FDays->count(); ++i)
    shown << FDays->item(i)->text();
  if (shown != captions) {
    FDays->clear();
    for (const QString& caption : captions)
      FDays->addItem(new QListWidgetItem(FDays->style()->standardIcon(QStyle::SP_FileDialogDetailedView), caption));
  }
  FDays->setCurrentRow(FCopy.SelectedDay);
  FCalendar->setSelectedDate(ToQDate(FCopy.Calendar));
  --FShowing;
}

// ---- times ----------------------------------------------------------------------------------------

TTimesGridView::TTimesGridView(QTableWidget* grid, TDayTimesWorkingCopy& copy,
                               std::function<bool(int32_t column, int32_t row)> leave)
    : QObject(grid), FGrid(grid), FCopy(copy), FLeave(std::move(leave)) {
  connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (FShowing == 0)
      FCopy.SetCell(item->column() + 1, item->row() + 1, item->text());
  });
  connect(grid, &QTableWidget::currentCellChanged, this,
          [this](int row, int column, int previousRow, int previousColumn) {
            if (FShowing > 0)
              return;
            FCopy.CurrentRow = row + 1;
            if (previousRow < 0 || previousColumn < 0 || (previousRow == row && previousColumn == column))
              return;
            if (!FLeave(previousColumn + 1, previousRow + 1))
              QTimer::singleShot(0, this, [this, previousRow, previousColumn] {
                FGrid->setCurrentCell(previousRow, previousColumn);
              });
          });
}

void TTimesGridView::Show() {
  ++FShowing;
  const int rows = int(FCopy.Rows().size());
  const int columns = FCopy.TimesPerDay();
  if (FGrid->rowCount() != rows)
    FGrid->setRowCount(rows);
  if (FGrid->columnCount() != columns)
    FGrid->setColumnCount(columns);
  FGrid->setHorizontalHeaderLabels(FCopy.Headers());
  QStringList dayTexts;
  for (const TDayTimesWorkingCopy::TGridRow& row : FCopy.Rows())
    dayTexts << row.Text;
  FGrid->setVerticalHeaderLabels(dayTexts);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const QString text = FCopy.Cell(column + 1, row + 1);
      QTableWidgetItem* item = FGrid->item(row, column);
      if (!item)
        FGrid->setItem(row, column, new QTableWidgetItem(text));
      else if (item->text() != text)
        item->setText(text);
    }
  --FShowing;
}

void TTimesGridView::CommitEditor() {
  if (QWidget* editor = FGrid->indexWidget(FGrid->currentIndex())) {
    QMetaObject::invokeMethod(FGrid, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(FGrid, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
  }
}

TTimesGridView* AddTimesGrid(QWidget* page, QVBoxLayout* layout, TDayTimesWorkingCopy& copy, IUserInterface& ui,
                             std::function<bool(int32_t column, int32_t row)> leave) {
  auto* grid = new QTableWidget(page);
  grid->setObjectName(QStringLiteral("sgTimes"));
  grid->horizontalHeader()->setDefaultSectionSize(48);
  grid->verticalHeader()->setMinimumWidth(120);
  layout->addWidget(grid, 1);
  return new TTimesGridView(grid, copy, [&ui, leave = std::move(leave)](int32_t column, int32_t row) {
    bool mayLeave = true;
    RunGuarded(ui, [&] { mayLeave = leave(column, row); });
    return mayLeave;
  });
}

// ---- the frame ------------------------------------------------------------------------------------

TPropertiesFrame::TPropertiesFrame(QDialog* dialog, QHBoxLayout* body, int32_t menuWidth,
                                   std::function<void(int32_t row)> chosen)
    : QObject(dialog) {
  Menu = new QListWidget(dialog);
  Menu->setObjectName(QStringLiteral("lvMenu"));
  Menu->setIconSize(QSize(24, 24));
  Menu->setFixedWidth(menuWidth);
  body->addWidget(Menu);
  auto* right = new QVBoxLayout;
  Caption = new QLabel(dialog);
  Caption->setObjectName(QStringLiteral("lblCaption"));
  QFont bold = Caption->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  Caption->setFont(bold);
  right->addWidget(Caption);
  Pages = new QStackedWidget(dialog);
  Pages->setObjectName(QStringLiteral("PageControl1"));
  right->addWidget(Pages, 1);
  body->addLayout(right, 1);
  connect(Menu, &QListWidget::currentRowChanged, this, [this, chosen = std::move(chosen)](int row) {
    if (FShowing == 0 && row >= 0)
      chosen(row);
  });
}

void TPropertiesFrame::Show(const std::vector<TPropertiesMenuEntry>& menu, int32_t menuIndex, int32_t page,
                            const QString& caption) {
  ++FShowing;
  if (Menu->count() != int(menu.size())) {
    Menu->clear();
    const int glyphSide = Menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, Menu);
    const QSize glyph(glyphSide, glyphSide);
    for (const TPropertiesMenuEntry& entry : menu)
      Menu->addItem(
          new QListWidgetItem(MenuSizedIcon(PropertiesMenuIcon(Menu->style(), entry.Image), Menu->iconSize(), glyph),
                              entry.Caption));
  }
  Menu->setCurrentRow(menuIndex);
  Pages->setCurrentIndex(page);
  Caption->setText(caption);
  --FShowing;
}
