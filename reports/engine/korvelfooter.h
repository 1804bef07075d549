#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

class IReportTournament;

namespace str::reportfooter {
inline constexpr TStringEntry Page{0, "Page"};
inline constexpr TStringEntry Signature{0, "Signature"};
}  // namespace str::reportfooter

enum TFooterType { ftStandard, ftQORSignature };

// The page footer of reports: organiser, web site, page number, print time and program
// title; or a signature box for the referee.
class TQRKorvelFooter : public TReportPrintable {
 public:
  TQRKorvelFooter();

  TFooterType FooterType = ftStandard;
  QString Caption;                                // text of the signature box
  const IReportTournament* Tournament = nullptr;  // null: the bound tournament

  void Print(TReport& report, int ofsX, int ofsY) override;

 private:
  void PrintStandard(TReport& report, const TRect& r);
  void PrintSignature(TReport& report, const TRect& r);
};
