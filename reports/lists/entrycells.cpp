#include "reports/lists/entrycells.h"

#include "model/information/reportcolumn.h"
#include "model/people/entry.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/korvelmemo.h"
#include "reports/engine/reportunits.h"
#include "reports/lists/entryfields.h"

#include <algorithm>

QString EntryCellText(const TEntry* entry, int32_t tag, const TStage* stage) {
  if (!entry)
    return QStringLiteral(" ");
  if (tag <= ecPartner)
    return entry->GetStringValue(tag, entry->Player1(), stage);
  if (entry->Player2())
    return entry->GetStringValue(tag - ecPartner, entry->Player2(), stage);
  if (tag == ecPartner + ecName && entry->PartnerWanted)
    return LoadStr(str::entry::PartnerWanted);
  return QString();
}

std::vector<TChosenColumn> EntryChosenColumns(const std::vector<const TReportColumn*>& columns,
                                              const std::vector<int32_t>& memoIds) {
  std::vector<TChosenColumn> chosen;
  for (const TReportColumn* column : columns) {
    TChosenColumn c;
    c.Tag = column->ColumnID;
    // A caption's carriage returns break it on screen; a print heading keeps one line.
    c.Heading = column->PrintCaption().replace(u'\r', u' ');
    c.Width = PixelsToReportUnits(column->PrintWidth);
    c.Alignment = column->Alignment == taRightJustify ? TTextAlignment::Right
                  : column->Alignment == taCenter     ? TTextAlignment::Center
                                                      : TTextAlignment::Left;
    c.Memo = std::find(memoIds.begin(), memoIds.end(), c.Tag) != memoIds.end();
    chosen.push_back(c);
  }
  return chosen;
}

int32_t BuildEntryColumns(TReportBand& header, TReportBand& detail, TReportBand& partner,
                          const std::vector<const TReportColumn*>& columns, const TEntryColumnsPlace& place) {
  TChosenColumnsLayout layout;
  layout.StartX = place.StartX;
  layout.Step = place.Step;
  layout.BandWidth = place.BandWidth;
  layout.FontSize = place.FontSize;
  layout.HeadingGap = PixelsToReportUnits(4);
  layout.HasPartner = IsPlayerColumn;
  layout.LabelPrint = [place](TQRKorvelLabel& label, QString& text) {
    text = EntryCellText(place.Entry(), label.Tag, place.Stage ? place.Stage() : nullptr);
    // Exports read the caption.
    label.Caption = text;
  };
  layout.MemoPrint = [place](TQRKorvelMemo& memo, QString& text) {
    text = EntryCellText(place.Entry(), memo.Tag, place.Stage ? place.Stage() : nullptr);
    memo.Lines = text;
  };
  return BuildChosenColumns(header, detail, &partner, EntryChosenColumns(columns, place.MemoIds), layout).Lines;
}
