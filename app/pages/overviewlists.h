#pragma once

#include "app/pages/statisticslists.h"

#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class TDM;

// Replaces a list's rows (and, when given, its columns) with page rows: the caption in the
// first column, the cells after it, the image from the program's small images.
void FillPageList(QTreeWidget* list, const std::vector<TPageRow>& rows);
void SetPageColumns(QTreeWidget* list, const std::vector<TPageColumn>& columns);

// The overview's log sub-page: category box, text filter, the list and the detail pane.
class TLogSheet : public QWidget {
 public:
  explicit TLogSheet(QWidget* parent = nullptr);

  // The file the list reads; none empties it.
  void SetDM(TDM* dm) { FDM = dm; }
  void LoadLogList();
  void Clear();
  // The Excel button's command.
  std::function<void()> OnExport;
  QTreeWidget* List() const { return FList; }
  QTextBrowser* Detail() const { return FDetail; }

 private:
  void ShowDetail();

  TDM* FDM = nullptr;
  QComboBox* FCategory = nullptr;
  QLineEdit* FFilter = nullptr;
  QTreeWidget* FList = nullptr;
  QLabel* FTime = nullptr;
  QLabel* FAction = nullptr;
  QTextBrowser* FDetail = nullptr;
};
