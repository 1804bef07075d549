#include "model/information/reportcolumn.h"

void TReportColumn::Assign(const TReportColumn* source) {
  if (!source)
    return;
  Caption = source->Caption;
  FPrintCaption = source->PrintCaption();
  ColumnID = source->ColumnID;
  Width = source->Width;
  Alignment = source->Alignment;
  PrintWidth = source->PrintWidth;
}

TReportColumn* TReportColumns::Add() {
  FItems.push_back(std::make_unique<TReportColumn>());
  return FItems.back().get();
}

TReportColumn* TReportColumns::Add(int32_t columnId, const QString& caption, const QString& printCaption,
                                   TAlignment alignment, int32_t width, int32_t printWidth) {
  TReportColumn* column = Add();
  column->ColumnID = columnId;
  column->Caption = caption;
  column->SetPrintCaption(printCaption);
  column->Alignment = alignment;
  column->Width = width;
  column->PrintWidth = printWidth;
  return column;
}

TReportColumn* TReportColumns::AddColumn(const TReportColumn* column) {
  if (!column)
    return nullptr;
  TReportColumn* copy = Add();
  copy->Assign(column);
  return copy;
}

TReportColumn* TReportColumns::ItemByID(int32_t columnId) const {
  if (columnId == 0)
    return nullptr;
  for (const auto& column : FItems)
    if (column->ColumnID == columnId)
      return column.get();
  return nullptr;
}
