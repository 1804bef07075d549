#pragma once

#include "controls/customkorveltable.h"
#include "foundation/gui/reportcanvas.h"

#include <QString>
#include <initializer_list>
#include <vector>

// A cell table whose protected steps a test may call, with a switch for CanSelectCell.
class TTestTable : public TCustomKorvelTable {
 public:
  using TCustomKorvelTable::DrawCell;
  using TCustomKorvelTable::GetEndCell;
  using TCustomKorvelTable::PaintToCanvas;
  using TCustomKorvelTable::SetColRow;

  bool Selectable = true;
  int Filled = 0;  // UpdateCellInformation calls
  std::vector<const TReportCanvas*> FillCanvases;

 protected:
  bool CanSelectCell(TKorvelTableCell*) override { return Selectable; }
  void UpdateCellInformation(TKorvelTableCell*, TReportCanvas* aCanvas) override {
    ++Filled;
    FillCanvases.push_back(aCanvas);
  }
};

// Rows given by their cell widths, every row 20 high.
inline void LayOut(TCustomKorvelTable& table, std::initializer_list<std::vector<int32_t>> rows) {
  table.SetRows(int32_t(rows.size()));
  int32_t r = 0;
  for (const auto& widths : rows) {
    TKorvelTableRow* row = table.KorvelTableRows()[r++];
    row->SetCols(int32_t(widths.size()));
    for (size_t c = 0; c < widths.size(); ++c)
      row->KorvelTableCells()[int32_t(c)]->SetWidth(widths[c]);
  }
}

// `rows` rows of `cols` cells of one width.
inline void LayOutGrid(TCustomKorvelTable& table, int32_t rows, int32_t cols, int32_t width = 30) {
  table.SetRows(rows);
  for (int32_t r = 0; r < rows; ++r) {
    TKorvelTableRow* row = table.KorvelTableRows()[r];
    row->SetCols(cols);
    for (int32_t c = 0; c < cols; ++c)
      row->KorvelTableCells()[c]->SetWidth(width);
  }
}

// Shown in a window of the given size, so that scroll positions count.
inline void Show(TCustomKorvelTable& table, int32_t width, int32_t height) {
  table.SetHasParent(true);
  table.SetBounds(width, height);
  table.SetShowing(true);
}

inline std::vector<TDisplayItem> ItemsOf(const TDisplayPage& page, TDisplayItem::TKind kind) {
  std::vector<TDisplayItem> result;
  for (const TDisplayItem& item : page.Items)
    if (item.Kind == kind)
      result.push_back(item);
  return result;
}
