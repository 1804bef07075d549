#pragma once

#include "model/kernel/itemlist.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TTournament;

// The alignment of a column's values.
enum TAlignment : int32_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// One column of an entry, match, withdrawal or player list, on screen and in print: the
// value it shows (ColumnID), its headers and widths. A carriage return breaks a caption.
class TReportColumn {
 public:
  int32_t ColumnID = 0;
  QString Caption;
  int32_t Width = 0;       // on screen, in pixels
  int32_t PrintWidth = 0;  // in print
  TAlignment Alignment = taLeftJustify;

  // The header in print: the caption while no print caption of its own is set.
  QString PrintCaption() const { return FPrintCaption.isEmpty() ? Caption : FPrintCaption; }
  void SetPrintCaption(const QString& value) { FPrintCaption = value; }
  // The print caption as stored, empty when the caption is used.
  const QString& StoredPrintCaption() const { return FPrintCaption; }

  // Copies another column; the copy's print caption is the one in use. None is ignored.
  void Assign(const TReportColumn* source);

 private:
  QString FPrintCaption;
};

// The owning collection of report columns; the tournament's EntryColumns is one, and the
// print dialogs keep their own.
class TReportColumns {
 public:
  explicit TReportColumns(TTournament* owner) : FOwner(owner) {}
  TReportColumns(const TReportColumns&) = delete;
  TReportColumns& operator=(const TReportColumns&) = delete;

  TTournament* Owner() const { return FOwner; }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TReportColumn* GetItem(int32_t index) const { return FItems[index].get(); }
  TReportColumn* operator[](int32_t index) const { return GetItem(index); }
  // Copies the column into the item at the index.
  void SetItem(int32_t index, const TReportColumn* column) { GetItem(index)->Assign(column); }
  void Clear() { FItems.clear(); }

  TReportColumn* Add();
  // An empty print caption leaves the caption in use for print.
  TReportColumn* Add(int32_t columnId, const QString& caption, const QString& printCaption,
                     TAlignment alignment, int32_t width, int32_t printWidth);
  // A copy of the column at the end; none for none.
  TReportColumn* AddColumn(const TReportColumn* column);
  // None for 0; the first column with that id.
  TReportColumn* ItemByID(int32_t columnId) const;

  // Each empties the collection and fills it with its standard columns, which vary with
  // the edition, the tournament's sport and the sport's word for a court.
  void InitEntryColumns();
  void InitMatchColumns();
  void InitWithdrawalColumns();
  void InitPlayerColumns();

  std::vector<std::unique_ptr<TReportColumn>>::const_iterator begin() const { return FItems.begin(); }
  std::vector<std::unique_ptr<TReportColumn>>::const_iterator end() const { return FItems.end(); }

 private:
  TTournament* FOwner;
  std::vector<std::unique_ptr<TReportColumn>> FItems;
};

// The columns of one printed list, in order; only points at them.
class TReportColumnList : public TItemList<TReportColumn> {
 public:
  TReportColumn* GetEntryColumn(int32_t index) const { return Items(index); }
  void SetEntryColumn(int32_t index, TReportColumn* column) { SetItem(index, column); }
};
