#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;
struct TFieldLink;

// The result list of an import wizard: rows are made on demand from the form's records, so
// a list of a hundred thousand rows costs nothing until it is scrolled to.
class TImportResultModel final : public QAbstractTableModel {
 public:
  TImportResultModel(QStringList columns, std::function<int32_t()> count,
                     std::function<QStringList(int32_t)> row, QObject* parent);
  // Picks the icon of a row; none without.
  std::function<QIcon(int32_t)> RowIcon;
  // Rows with a tick in their first column, when both are set.
  std::function<bool(int32_t)> IsTicked;
  std::function<void(int32_t, bool)> SetTicked;
  // Takes the form's records as they are now.
  void Reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  // Shows the ticks again after the form changed them all.
  void TicksChanged();

 private:
  QStringList FColumns;
  std::function<int32_t()> FCount;
  std::function<QStringList(int32_t)> FRow;
  int32_t FRows = 0;
};

// The widgets of the pages every import wizard has.
struct TImportFilePage {
  QWidget* Page = nullptr;
  QLineEdit* FileBox = nullptr;
  QPushButton* Browse = nullptr;
};
// The file page: the explanation lines, then the read-only file box and its button.
TImportFilePage MakeImportFilePage(QWidget* parent, const QStringList& explanation,
                                   const QString& browseCaption);

struct TImportStatusPage {
  QWidget* Page = nullptr;
  QLabel* Status = nullptr;
  QProgressBar* Bar = nullptr;
};
TImportStatusPage MakeImportStatusPage(QWidget* parent);

// A result page with its list view.
QWidget* MakeImportResultPage(QWidget* parent, TImportResultModel* model, QTableView*& view);

// A field box with its caption in the next row of a grid of two columns of fields.
QComboBox* AddFieldLinkBox(QGridLayout* grid, int32_t index, const QString& caption,
                           const QString& objectName, QLabel** label = nullptr);

// Copies a form's field links to their boxes and reads the boxes back on every choice.
class TFieldLinkBinder {
 public:
  void Bind(TFieldLink& link, QComboBox* combo);
  // Refills the boxes whose entries changed and selects the links' choices.
  void Refresh();

 private:
  struct TBinding {
    TFieldLink* Link;
    QComboBox* Combo;
  };
  std::vector<TBinding> FBindings;
};
