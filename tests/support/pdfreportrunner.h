#pragma once

#include "foundation/gui/displaylist.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/report.h"
#include "reports/engine/reportpdf.h"
#include "reports/engine/reportrunner.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QString>
#include <functional>
#include <vector>

// The report runner of tests: lays a report out on A4 as the preview would and writes its
// pages to a PDF file in the folder, one file per run, recording what ran.
class TPdfReportRunner final : public IReportRunner {
 public:
  explicit TPdfReportRunner(QString folder) : FFolder(std::move(folder)) {}

  struct TRun {
    QString Title;  // the PDF's document title (the report's own title)
    int Pages = 0;
    QString FileName;
    TReportRun How = TReportRun::Preview;
    TDisplayList List;
  };
  std::vector<TRun> Runs;
  // What Run answers: whether the pages reached a printer or a file. A print run that answers
  // true is a printer job that went out, and the report hears of it.
  bool Printed = true;
  // A preview run counts as one from which the user printed (and the report hears of it).
  bool PrintFromPreview = false;
  // Runs before the report is laid out, to look at it or to fail as a run can.
  std::function<void(TReport&)> OnRun;

  // With JX_REVIEW_DIR set, copies the run's PDFs there as <name>-<run>.pdf, for a look at
  // their pages.
  void KeepForReview(const QString& name) const {
    const QString review = qEnvironmentVariable("JX_REVIEW_DIR");
    if (review.isEmpty())
      return;
    for (size_t i = 0; i < Runs.size(); ++i)
      QFile::copy(Runs[i].FileName, QStringLiteral("%1/%2-%3.pdf").arg(review, name).arg(i + 1));
  }

  bool Run(TReport& report, TReportRun how = TReportRun::Preview) override {
    ApplyPrinterToReport(report, QPrinterInfo());
    if (OnRun)
      OnRun(report);
    TRun run;
    run.How = how;
    run.List = report.Prepare(TReportTarget::Pdf);
    run.Title = run.List.Title;
    run.Pages = run.List.PageCount();
    run.FileName = QDir(FFolder).filePath(QStringLiteral("run%1.pdf").arg(Runs.size() + 1));
    SaveDisplayListPdf(run.List, run.FileName);
    Runs.push_back(std::move(run));
    if (Printed && (how == TReportRun::Print || PrintFromPreview))
      report.PrintJobDone();
    return Printed;
  }

 private:
  QString FFolder;
};
