#include "reports/reportpdf.h"

#include "foundation/exceptions.h"
#include "foundation/gui/displaylist.h"
#include "foundation/gui/displayreplay.h"
#include "foundation/programcontext.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

QPageLayout DisplayPageLayout(const TDisplayPage& page) {
  // A page's own size in its own units: tenths of a millimetre for reports, screen pixels for
  // the sheets a draw sends to the printer. A4 is recognised by its size.
  const double millimetres = 25.4 / (page.Dpi > 0 ? page.Dpi : 254);
  const double w = std::min(page.Width, page.Height) * millimetres;
  const double h = std::max(page.Width, page.Height) * millimetres;
  QPageSize size(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(size, page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

void InitPdfDocument(QPdfWriter& pdf) {
  pdf.setCreator(Program().ProductTitle);
  pdf.setResolution(254);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void SaveDisplayListPdf(const TDisplayList& list, QIODevice& device) {
  QPdfWriter pdf(&device);
  InitPdfDocument(pdf);
  pdf.setTitle(list.Title);
  if (!list.Pages.empty())
    pdf.setPageLayout(DisplayPageLayout(list.Pages.front()));
  QPainter painter(&pdf);
  for (size_t i = 0; i < list.Pages.size(); ++i) {
    if (i > 0) {
      pdf.setPageLayout(DisplayPageLayout(list.Pages[i]));
      pdf.newPage();
    }
    ReplayPage(painter, list.Pages[i]);
  }
  painter.end();
}

void SaveDisplayListPdf(const TDisplayList& list, const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    throw Exception(LoadStr(str::reportprint::CannotWrite).arg(fileName, file.errorString()));
  SaveDisplayListPdf(list, file);
  if (file.error() != QFileDevice::NoError)
    throw Exception(LoadStr(str::reportprint::CannotWrite).arg(fileName, file.errorString()));
}

bool HasPrinters() {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void PrintDisplayList(const TDisplayList& list, QPrinter& printer) {
  if (list.Pages.empty())
    return;
  printer.setDocName(list.Title);
  printer.setFullPage(true);
  if (!printer.pageLayout().pageSize().isValid())
    printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(list.Pages.front().Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer))
    throw Exception(LoadStr(str::reportprint::PrintJobFailed));
  for (size_t i = 0; i < list.Pages.size(); ++i) {
    if (i > 0) {
      printer.setPageOrientation(list.Pages[i].Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
      printer.newPage();
    }
    ReplayPage(painter, list.Pages[i]);
  }
  painter.end();
}
