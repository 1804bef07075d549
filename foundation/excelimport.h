#pragma once

#include "foundation/datetime.h"
#include "foundation/xlsworkbook.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IUserInterface;

// A wizard's link of one of its fields to a column of the workbook: the items of a drop-down
// list (each carrying its column) and the selected index. The wizard binds it to its combo box.
struct TFieldLink {
  struct TItem {
    QString Text;
    int32_t Column = -1;
  };
  std::vector<TItem> Items;
  int32_t ItemIndex = -1;  // -1: nothing selected

  // The column of the selected item; -1 for none and for the empty first item.
  int32_t Column() const;
  // Whether a column is linked: an item past the empty first one is selected.
  bool Linked() const { return ItemIndex > 0; }
};

// Asks the user for one of the workbook's sheets; nullptr when the user cancels.
using TWorksheetChooser = std::function<TXLSWorksheet*(const TXLSWorkbook&)>;

// The reader every workbook import reads through: it opens a workbook, settles on one sheet,
// takes the first row's texts as field names, links a wizard's fields to columns and reads
// cells as text, integer, number or date without ever raising.
class TExcelImport {
 public:
  TExcelImport(IUserInterface& ui, TWorksheetChooser chooseWorksheet);

  // Reads the file and chooses the sheet: the only sheet, else the only sheet that is not
  // empty, else the user's choice. False, after a message, when the file cannot be read;
  // false without one when the user cancels. The sheet and the field names are replaced
  // only when it succeeds.
  bool OpenFile(const QString& fileName);

  int32_t ColByName(const QString& name) const;
  void ListFieldNames(TFieldLink& link) const;
  // Records name in LinkedNames, then selects the column of name or else of name2; a
  // field found under neither keeps its selection.
  void SearchField(TFieldLink& link, const QString& name, const QString& name2 = {});

  QString CellAsString(const TXLSWorksheet* sheet, int32_t column, int32_t row) const;
  int32_t CellAsInteger(const TXLSWorksheet* sheet, int32_t column, int32_t row) const;
  double CellAsFloat(const TXLSWorksheet* sheet, int32_t column, int32_t row) const;
  TDateTime CellAsDateTime(const TXLSWorksheet* sheet, int32_t column, int32_t row) const;

  QString CellAsString(const TFieldLink& link, int32_t row) const;
  int32_t CellAsInteger(const TFieldLink& link, int32_t row) const;
  double CellAsFloat(const TFieldLink& link, int32_t row) const;
  TDateTime CellAsDateTime(const TFieldLink& link, int32_t row) const;

  static int32_t ComboColumn(const TFieldLink& link, int32_t defaultColumn);

  // A field name with the column it was read from.
  struct TFieldName {
    QString Name;
    int32_t Column = -1;
  };
  const std::vector<TFieldName>& FieldNames() const { return FFieldNames; }
  QStringList LinkedNames;
  const TXLSWorkbook* XLS() const { return FXLS.get(); }
  TXLSWorksheet* Sheet() const { return FSheet; }
  int32_t HeaderRow() const { return FHeaderRow; }

 private:
  IUserInterface& FUI;
  TWorksheetChooser FChooseWorksheet;
  std::unique_ptr<TXLSWorkbook> FXLS;
  TXLSWorksheet* FSheet = nullptr;
  std::vector<TFieldName> FFieldNames;
  int32_t FHeaderRow = 0;
};
