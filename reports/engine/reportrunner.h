#pragma once

class TReport;

// How a print runs: in the modal preview, from which the user prints or saves, or straight
// to the printer.
enum class TReportRun { Preview, Print };

// The run every print shares: the report takes the current printer's paper, then shows in
// the modal preview or goes to the printer at once. Callers own the report and its list and
// free them however the run ends; a failure is raised to them.
class IReportRunner {
 public:
  virtual ~IReportRunner() = default;
  // True when the pages reached a printer or a file (from the preview: when the user printed
  // or saved them there).
  virtual bool Run(TReport& report, TReportRun how = TReportRun::Preview) = 0;
};

// The program's runner: the preview window, and the printer chosen in the printer set-up.
// Printing without an installed printer raises "No printers are installed on this computer";
// the preview and its PDF export work without one.
class TProgramReportRunner final : public IReportRunner {
 public:
  bool Run(TReport& report, TReportRun how = TReportRun::Preview) override;
};

// Hides the preview's Excel, Word, HTML, text and CSV exports for the prints of one scope
// and shows them again however the scope is left.
class TPreviewExportsHidden {
 public:
  TPreviewExportsHidden();
  ~TPreviewExportsHidden();
  TPreviewExportsHidden(const TPreviewExportsHidden&) = delete;
  TPreviewExportsHidden& operator=(const TPreviewExportsHidden&) = delete;
};
