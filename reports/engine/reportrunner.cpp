#include "reports/engine/reportrunner.h"

#include "foundation/exceptions.h"
#include "reports/draws/drawprinter.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/korvelpreview.h"
#include "reports/engine/previewexports.h"
#include "reports/engine/report.h"
#include "reports/engine/reportpdf.h"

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
