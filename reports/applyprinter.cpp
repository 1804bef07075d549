#include "reports/applyprinter.h"

#include "foundation/numeric.h"
#include "reports/report.h"

#include <QPageSize>
#include <QPrinterInfo>

void ApplyCurrentPrinterToReport(TReport& report) {
  ApplyPrinterToReport(report, QPrinterInfo::defaultPrinter());
}

void ApplyPrinterToReport(TReport& report, const QPrinterInfo& printer) {
  QPageSize page(QPageSize::A4);
  if (!printer.isNull()) {
    const QPageSize printerPage = printer.defaultPageSize();
    if (printerPage.isValid())
      page = printerPage;
  }
  // The report counts in tenths of a millimetre, portrait; orientation is its own setting.
  const QSizeF size = page.size(QPageSize::Millimeter);
  report.PaperWidth = RoundInt(std::min(size.width(), size.height()) * 10);
  report.PaperHeight = RoundInt(std::max(size.width(), size.height()) * 10);
}
