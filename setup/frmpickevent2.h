#pragma once

#include "setup/pickevent2form.h"

#include <QDialog>
#include <QWidget>
#include <memory>

class IUserInterface;
class TFormBinder;
class TImageList;
class TKorvelListview;

// The category grid of the category picker: a row of 32 pixels per category, its name, the
// short names of its items in the five match-type columns and "All"; a click toggles a cell.
class TCategoryGrid : public QWidget {
 public:
  explicit TCategoryGrid(TPickEvent2Form& form, QWidget* parent = nullptr);

  static constexpr int RowHeight = 32;
  static constexpr int NameWidth = 160;
  static constexpr int CellWidth = 56;
  // The grid row and column (0 the name, 1 to 5 the match types, 6 "All") at a point;
  // -1 outside.
  std::pair<int32_t, int32_t> CellAt(const QPoint& point) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TPickEvent2Form& FForm;
};

// "Events" by category: the widgets of TPickEvent2Form.
class TfrmPickEvent2 : public QDialog {
 public:
  TfrmPickEvent2(TTournament& tournament, const TXLSWorksheet* workbook, IUserInterface& ui,
                 const TImageList* images = nullptr, QWidget* parent = nullptr);
  ~TfrmPickEvent2() override;

  TPickEvent2Form& Form() { return FForm; }

  TKorvelListview* lvEvent = nullptr;
  TCategoryGrid* ListView1 = nullptr;

 private:
  void Button1Click();

  TPickEvent2Form FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
