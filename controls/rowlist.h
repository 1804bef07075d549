#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <vector>

// A plain report list of a dialog whose rows a form class keeps: it shows the form's captions
// and pictures (numbers of listpictures, -1 none) and the form's selected row, and tells the
// form what the user selects, double-clicks and which column header he clicks.
class TRowList : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TRowList(const QStringList& columns, QWidget* parent = nullptr);

  struct TRow {
    QStringList Captions;
    int32_t Picture = -1;
    bool Checked = false;
  };
  // Refills the rows when they changed and selects `selected` (-1: none).
  void ShowRows(const std::vector<TRow>& rows, int32_t selected);
  int32_t SelectedRow() const;
  // Rows with a check box; a click on it reaches OnCheck.
  bool Checkable = false;

  std::function<void(int32_t row)> OnSelect;
  std::function<void(int32_t row)> OnDoubleClick;
  std::function<void(int32_t column)> OnHeaderClick;
  std::function<void(int32_t row, bool checked)> OnCheck;

 private:
  std::vector<TRow> FShown;
  bool FFilling = false;
};
