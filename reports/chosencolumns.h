#pragma once

#include "reports/exportitem.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TQRKorvelLabel;
class TQRKorvelMemo;
class TReportBand;
class TReportPrintable;

// One column the user chose for a list report: the tag its value control carries (the
// field code or column id), the heading, the width in tenths of a millimetre and how the
// value prints.
struct TChosenColumn {
  int32_t Tag = 0;
  QString Heading;
  int Width = 0;
  TTextAlignment Alignment = TTextAlignment::Left;
  bool Memo = false;  // wrapped text of a fixed width that grows its band
  // The heading prints whole: a column narrower than its heading widens to it.
  bool WholeHeading = false;
};

// What the columns are placed with.
struct TChosenColumnsLayout {
  int StartX = 0;     // where the first column starts on the first line
  int Step = 0;       // the height of one line of columns
  int BandWidth = 0;  // a column that would reach past it starts a new line
  int FontSize = 8;
  int HeadingGap = 0;  // the heading is this much narrower than its column
  // A second value control, in the partner band, for the columns whose tag this accepts;
  // its tag is the column's + 1000.
  std::function<bool(int32_t tag)> HasPartner;
  std::function<void(TQRKorvelLabel&, QString&)> LabelPrint;
  std::function<void(TQRKorvelMemo&, QString&)> MemoPrint;
};

// The controls made.
struct TChosenColumnControls {
  std::vector<TQRKorvelLabel*> Headings;
  std::vector<TReportPrintable*> Values;
  std::vector<TReportPrintable*> PartnerValues;
  int Lines = 1;
};

// Lays the chosen columns out at run time, left to right: a heading label on the header band
// and a value label (or memo) on the detail band at the same place. A column that does not
// fit in what is left of the band's width starts a new line: the header and the detail band
// grow by one step and the detail band gets a line along its bottom. Entry lists, final
// positions and the players list build their columns this way.
TChosenColumnControls BuildChosenColumns(TReportBand& header, TReportBand& detail, TReportBand* partner,
                                         const std::vector<TChosenColumn>& columns,
                                         const TChosenColumnsLayout& layout);
