#pragma once

#include "controls/celltypes.h"
#include "foundation/exceptions.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TKorvelDraw;

// One optional entry column of a draw view (member id, level, club, flag, ...): its bit in
// the draw's column mask, its captions and width, and the item kinds its cells carry on the
// caption row and on the first and second player lines.
class TDrawColumn {
 public:
  bool Visible = true;
  int32_t FID = 0;
  QString Title;    // listed where the user chooses a draw's columns
  QString Caption;  // printed in the column's header cell
  int32_t Width = 0;
  THorizontalAlignment HorizontalAlignment = haCenter;
  int32_t Type1 = 0;
  int32_t Type2 = 0;
  int32_t Type0 = 0;

  void Assign(const TDrawColumn& source) { *this = source; }
};

// The fourteen optional entry columns of one draw view, in the order the layouts insert
// them right of the line-number column. Owned by the view.
class TDrawColumns {
 public:
  explicit TDrawColumns(TKorvelDraw* owner) : FOwner(owner) {}
  TDrawColumns(const TDrawColumns&) = delete;
  TDrawColumns& operator=(const TDrawColumns&) = delete;

  TKorvelDraw* KorvelDraw() const { return FOwner; }
  int32_t Count() const { return int32_t(FItems.size()); }
  TDrawColumn* Add();
  // Raises ERangeError outside the collection.
  TDrawColumn* GetItem(int32_t Index) const;
  TDrawColumn* Items(int32_t Index) const { return GetItem(Index); }
  void SetItem(int32_t Index, const TDrawColumn& Value) { GetItem(Index)->Assign(Value); }
  // Fills the fourteen columns, all hidden. The organization (the program's, mirrored from
  // the tournament) words the county column and sizes the rating column.
  void Init();

  int32_t VisibleColumns() const { return FVisibleColumns; }
  // Shows the columns whose bit is in the mask and shows or hides their cells in the owning
  // view; a hidden cell has no width, so a hidden column closes up.
  void SetVisibleColumns(int32_t Value);

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  TKorvelDraw* FOwner;
  std::vector<std::unique_ptr<TDrawColumn>> FItems;
  int32_t FVisibleColumns = 0;
};
