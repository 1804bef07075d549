#include "reports/applyprinter.h"

#include "foundation/numeric.h"
#include "reports/drawprinter.h"
#include "reports/report.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

void ApplyCurrentPrinterToReport(TReport& report) {
  // The printer chosen in the program's printer set-up gives paper and orientation; with
  // none, A4.
  QPrinter* printer = CurrentPrinter();
  if (!printer || !printer->pageLayout().isValid()) {
    ApplyPrinterToReport(report, QPrinterInfo());
    return;
  }
  const QSizeF paper = printer->pageLayout().pageSize().size(QPageSize::Millimeter);
  report.PaperWidth = RoundInt(paper.width() * 10);
  report.PaperHeight = RoundInt(paper.height() * 10);
  report.Landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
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
