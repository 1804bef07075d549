#include "reports/applyprinter.h"

#include "foundation/numeric.h"
#include "reports/drawprinter.h"
#include "reports/report.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {
// The report counts its paper in tenths of a millimetre, portrait; the orientation stays the
// report's own, whatever way the printer's paper is turned.
void SetReportPaper(TReport& report, const QPageSize& page) {
  const QSizeF size = page.size(QPageSize::Millimeter);
  report.PaperWidth = RoundInt(std::min(size.width(), size.height()) * 10);
  report.PaperHeight = RoundInt(std::max(size.width(), size.height()) * 10);
}
}  // namespace

void ApplyCurrentPrinterToReport(TReport& report) {
  // The printer chosen in the program's printer set-up gives the paper; with none, A4.
  QPrinter* printer = CurrentPrinter();
  if (!printer || !printer->pageLayout().isValid() || !printer->pageLayout().pageSize().isValid()) {
    ApplyPrinterToReport(report, QPrinterInfo());
    return;
  }
  SetReportPaper(report, printer->pageLayout().pageSize());
}

void ApplyPrinterToReport(TReport& report, const QPrinterInfo& printer) {
  QPageSize page(QPageSize::A4);
  if (!printer.isNull()) {
    const QPageSize printerPage = printer.defaultPageSize();
    if (printerPage.isValid())
      page = printerPage;
  }
  SetReportPaper(report, page);
}
