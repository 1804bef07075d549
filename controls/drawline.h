#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TDrawDesignerColumn;

// One slot of a laid-out bracket: a draw position in the first column, the result slot of a
// match in every later column. Rows are grid rows; PrintRow is the compressed row on paper.
class TDrawLine {
 public:
  int32_t Planning = 0;
  int32_t Row = 0;
  bool ShowScore = false;   // a result line (and an official line) under the slot
  bool ShowSource = false;  // where the position's participant comes from, under the slot
  bool FrameRight = false;  // connector on the right, down to the next line of the column
  QString CaptionLeft;
  bool FrameLeft = false;  // the same connector on the left side of the column
  QString CaptionRight;
  int32_t BracketID = 0;  // the bracket call that made the line; 0 for the other routines
  int32_t PrintRow = 0;
};

// The lines of one column, in the order they were added; owned by the column.
class TDrawLines {
 public:
  explicit TDrawLines(TDrawDesignerColumn* owner) : FOwner(owner) {}
  TDrawLines(const TDrawLines&) = delete;
  TDrawLines& operator=(const TDrawLines&) = delete;

  TDrawLine* Add();
  // Raises ERangeError for an index outside the collection.
  TDrawLine* GetItem(int32_t index) const;
  TDrawLine* Items(int32_t index) const { return GetItem(index); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TDrawDesignerColumn* Owner() const { return FOwner; }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  TDrawDesignerColumn* FOwner;
  std::vector<std::unique_ptr<TDrawLine>> FItems;
};
