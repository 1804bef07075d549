#include "foundation/excelimport.h"

#include "foundation/exceptions.h"
#include "foundation/textcompare.h"
#include "foundation/userinterface.h"

int32_t TFieldLink::Column() const {
  return ItemIndex >= 0 && size_t(ItemIndex) < Items.size() ? Items[size_t(ItemIndex)].Column : -1;
}

TExcelImport::TExcelImport(IUserInterface& ui, TWorksheetChooser chooseWorksheet)
    : FUI(ui), FChooseWorksheet(std::move(chooseWorksheet)) {}

bool TExcelImport::OpenFile(const QString& fileName) {
  std::unique_ptr<TXLSWorkbook> workbook;
  try {
    workbook = std::make_unique<TXLSWorkbook>(TXLSWorkbook::FromFile(fileName));
  } catch (const Exception& e) {
    FUI.ShowMessage(TMessageKind::Error,
                    LoadStr(str::workbook::CannotRead) + QLatin1Char('\n') + e.Message());
    return false;
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::workbook::CannotRead) + QLatin1Char('\n') +
                                             QString::fromLocal8Bit(e.what()));
    return false;
  }
  TXLSWorksheet* sheet = nullptr;
  int32_t nonEmpty = 0;
  TXLSWorksheet* firstNonEmpty = nullptr;
  for (int32_t i = 0; i < workbook->Count(); ++i)
    if (!workbook->Sheet(i)->IsEmpty() && nonEmpty++ == 0)
      firstNonEmpty = workbook->Sheet(i);
  if (workbook->Count() == 1)
    sheet = workbook->Sheet(0);
  else if (nonEmpty == 1)
    sheet = firstNonEmpty;
  else if (FChooseWorksheet)
    sheet = FChooseWorksheet(*workbook);
  if (!sheet)
    return false;

  std::vector<TFieldName> names;
  for (int32_t column = 0; column <= sheet->LastCol(); ++column) {
    const QString name = TrimControl(sheet->CellAsString(column, 0));
    if (!name.isEmpty())
      names.push_back({name, column});
  }
  FXLS = std::move(workbook);
  FSheet = sheet;
  FHeaderRow = 0;
  FFieldNames = std::move(names);
  return true;
}

int32_t TExcelImport::ColByName(const QString& name) const {
  for (const TFieldName& field : FFieldNames)
    if (SameTextAZ(field.Name, name))
      return field.Column;
  return -1;
}

void TExcelImport::ListFieldNames(TFieldLink& link) const {
  link.Items.clear();
  link.ItemIndex = -1;
  link.Items.push_back({QString(), -1});
  for (const TFieldName& field : FFieldNames)
    link.Items.push_back({field.Name, field.Column});
}

void TExcelImport::SearchField(TFieldLink& link, const QString& name, const QString& name2) {
  LinkedNames << name;
  int32_t column = ColByName(name);
  if (column < 0 && !name2.isEmpty())
    column = ColByName(name2);
  if (column < 0)
    return;
  for (size_t i = 0; i < link.Items.size(); ++i)
    if (link.Items[i].Column == column) {
      link.ItemIndex = int32_t(i);
      return;
    }
}

QString TExcelImport::CellAsString(const TXLSWorksheet* sheet, int32_t column, int32_t row) const {
  return sheet ? sheet->CellAsString(column, row) : QString();
}

int32_t TExcelImport::CellAsInteger(const TXLSWorksheet* sheet, int32_t column, int32_t row) const {
  return sheet ? GetCellAsInteger(*sheet, column, row) : 0;
}

double TExcelImport::CellAsFloat(const TXLSWorksheet* sheet, int32_t column, int32_t row) const {
  return sheet ? GetCellAsFloat(*sheet, column, row) : 0;
}

TDateTime TExcelImport::CellAsDateTime(const TXLSWorksheet* sheet, int32_t column, int32_t row) const {
  return sheet ? GetCellAsDateTime(*sheet, column, row) : TDateTime(0);
}

QString TExcelImport::CellAsString(const TFieldLink& link, int32_t row) const {
  return link.ItemIndex < 0 ? QString() : CellAsString(FSheet, link.Column(), row);
}

int32_t TExcelImport::CellAsInteger(const TFieldLink& link, int32_t row) const {
  return link.ItemIndex < 0 ? 0 : CellAsInteger(FSheet, link.Column(), row);
}

double TExcelImport::CellAsFloat(const TFieldLink& link, int32_t row) const {
  return link.ItemIndex < 0 ? 0 : CellAsFloat(FSheet, link.Column(), row);
}

TDateTime TExcelImport::CellAsDateTime(const TFieldLink& link, int32_t row) const {
  return link.ItemIndex < 0 ? TDateTime(0) : CellAsDateTime(FSheet, link.Column(), row);
}

int32_t TExcelImport::ComboColumn(const TFieldLink& link, int32_t defaultColumn) {
  return link.ItemIndex < 0 ? defaultColumn : link.Column();
}
