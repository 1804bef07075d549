#pragma once

#include "foundation/stringtable.h"
#include "model/kernel/ownedlist.h"
#include "reports/engine/report.h"

class TLabelData;
class TQRKorvelLabel;

namespace str::labelsheet {
inline constexpr TStringEntry NoColumns{0, "A label sheet needs at least one column."};
inline constexpr TStringEntry NoHeight{0, "A label needs a height of at least 1 mm."};
inline constexpr TStringEntry NoRoom{
    0, "The labels do not fit on the paper: check the margins, columns and height."};
}  // namespace str::labelsheet

// One label's text; lines are separated by CR LF.
class TPrintLabel {
 public:
  QString Caption;
};

// The texts of one label print, in print order; Add appends an empty label.
class TPrintLabels : public TOwnedList<TPrintLabel> {};

// Why a label sheet cannot print on paper of the given size (tenths of a millimetre, portrait):
// no column, a label lower than 1 mm, no width left for a column or no room for one row.
// Empty when it can.
QString LabelSheetProblem(const TLabelData& sheet, int paperWidth = 2100, int paperHeight = 2970);

// Texts one per label on a label sheet: no headers or footers, one centred, word-wrapped label
// per detail band, the bands in newspaper order (down a column, then the next column, then the
// next page). The sheet's definition replaces the design's margins, columns and label height.
class TqrLabels : public TReport {
 public:
  TqrLabels();

  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel* QRKorvelLabel1 = nullptr;

  // Margins, column count and space, and the label height of the sheet; the label fills its band.
  void ApplyLabelSheet(const TLabelData& sheet);
  void Init(const TPrintLabels* printLabels);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TPrintLabels* PrintLabels = nullptr;
  int32_t index = 0;
};
