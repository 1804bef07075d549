#pragma once

#include <QString>
#include <functional>
#include <memory>

class TQRKorvelLabel;
class TReportBand;
class TReportColumn;
class TReportColumnList;

// What the federation lists' ruled table is laid out with. Widths and heights are report
// units (tenths of a millimetre); columns give theirs in 96-dpi pixels.
struct TQORListLayout {
  int BandWidth = 0;
  int RowHeight = 0;             // one ruled row
  int HeaderHeight = 0;          // the captions' row
  bool Doubles = false;          // a second row per entry, for player 2
  TReportBand* Group = nullptr;  // the national ranking selection's group labels; none elsewhere
  std::function<void(TQRKorvelLabel&, QString&)> LabelPrint;
  std::function<void(TQRKorvelLabel&, QString&)> GroupLabelPrint;
};

// The table every federation list prints: left to right one framed caption on the column
// header band and one framed row label on the detail band per column (0.8 mm lines round the
// outside, 0.3 mm inside), a dashed line between the two rows of a pair, and a blank column
// to the right margin when the columns leave room. Returns that filler column, which the
// report keeps alive for its run; none when the columns fill the band or there are none.
std::unique_ptr<TReportColumn> LayOutQORListColumns(TReportBand& header, TReportBand& detail,
                                                    const TReportColumnList& columns,
                                                    const TQORListLayout& layout);

// The captions break at carriage returns; the canvas breaks at line feeds.
QString QORCaptionLines(const QString& caption);
