#pragma once

#include "controls/drawline.h"

#include <cstdint>
#include <memory>
#include <vector>

class TDrawDesigner;

// One round column of a bracket layout: its lines and its width in pixels.
class TDrawDesignerColumn {
 public:
  explicit TDrawDesignerColumn(TDrawDesigner* designer) : DrawLines(this), FDesigner(designer) {}
  TDrawDesignerColumn(const TDrawDesignerColumn&) = delete;
  TDrawDesignerColumn& operator=(const TDrawDesignerColumn&) = delete;

  TDrawLines DrawLines;
  int32_t Width = 160;

  int32_t NumLinesInColumn() const { return DrawLines.Count(); }
  // Planning of the last line; 0 for an empty column.
  int32_t LastPlanning() const;
  int32_t NumLinesOfBracket(int32_t bID) const;
  // Row of the line at Index over the designer's MaxRow; 0 when MaxRow is 0.
  double GetPercentage(int32_t Index) const;
  double Percentage(int32_t Index) const { return GetPercentage(Index); }

 private:
  TDrawDesigner* FDesigner;
};

// The columns of a layout, left to right; owned by the designer.
class TDrawDesignerColumns {
 public:
  explicit TDrawDesignerColumns(TDrawDesigner* owner) : FOwner(owner) {}
  TDrawDesignerColumns(const TDrawDesignerColumns&) = delete;
  TDrawDesignerColumns& operator=(const TDrawDesignerColumns&) = delete;

  TDrawDesignerColumn* Add();
  // Raises ERangeError for an index outside the collection.
  TDrawDesignerColumn* GetItem(int32_t index) const;
  TDrawDesignerColumn* Items(int32_t index) const { return GetItem(index); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  TDrawDesigner* FOwner;
  std::vector<std::unique_ptr<TDrawDesignerColumn>> FItems;
};
