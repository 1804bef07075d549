#pragma once

#include <functional>

#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

class IReportDrawHeader;
class IReportTournament;
class TEvent;
class TReportCanvas;

namespace str::reportheader {
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry CityCountry{0, "City, Country"};
inline constexpr TStringEntry Website{0, "Website"};
}  // namespace str::reportheader

// The page header of reports: tournament name, report title, dates, place, web site and
// logo; a federation layout in the federation editions; or a draw view's own header.
class TQRKorvelHeader : public TReportPrintable {
 public:
  TQRKorvelHeader();

  TReportFont Font2;  // report title, labels and values
  TReportFont Font1;  // tournament name
  QString ReportTitle;
  const IReportDrawHeader* KorvelDraw = nullptr;
  const TEvent* QOREvent = nullptr;
  const IReportTournament* Tournament = nullptr;  // null: the bound tournament

  static int HeaderHeightPixels();  // 96 in the federation editions, else 76
  static double HeaderHeight();     // millimetres

  void Print(TReport& report, int ofsX, int ofsY) override;

 private:
  const IReportTournament& Source() const;
  // Device coordinates of the header's box.
  struct TBox {
    int x0, y0, xr, yb;
  };
  // The step both text headers share: the title goes to the export, then on the final pass
  // draw runs in Font1 with a clear brush, and the canvas font is put back afterwards.
  void PrintText(TReport& report, int ofsX, int ofsY,
                 const std::function<void(TReportCanvas&, const TRect&, const TBox&)>& draw);
  void PrintGeneral(TReport& report, int ofsX, int ofsY);
  void PrintFederation(TReport& report, int ofsX, int ofsY);
  void PrintDraw(TReport& report, int ofsX, int ofsY);
};
