#include "reports/reportrunner.h"

#include "foundation/exceptions.h"
#include "reports/applyprinter.h"
#include "reports/drawprinter.h"
#include "reports/korvelpreview.h"
#include "reports/previewexports.h"
#include "reports/report.h"
#include "reports/reportpdf.h"

bool TProgramReportRunner::Run(TReport& report, TReportRun how) {
  ApplyCurrentPrinterToReport(report);
  if (how == TReportRun::Preview) {
    bool printed = false;
    TQRCustomPreviewInterface::ShowModal(report, [&printed] { printed = true; });
    return printed;
  }
  QPrinter* printer = CurrentPrinter();
  if (!printer || !HasPrinters())
    throw Exception(LoadStr(str::reportprint::NoPrinters));
  PrintDisplayList(report.Prepare(TReportTarget::Printer), *printer);
  report.PrintJobDone();
  return true;
}

TPreviewExportsHidden::TPreviewExportsHidden() {
  DisablePreviewExports();
}

TPreviewExportsHidden::~TPreviewExportsHidden() {
  EnablePreviewExports();
}
