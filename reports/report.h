#pragma once

#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportcanvas.h"
#include "reports/exportitem.h"
#include "reports/reportband.h"

#include <functional>
#include <memory>
#include <vector>

// What a run produces: pages for the preview, the printer or a PDF, or export items.
enum class TReportTarget { Preview, Printer, Pdf, Export };

// A band report: page set-up, bands, and the run that pulls records one at a time and lays
// the bands out on pages into a display list. Report units derive from it, build their bands
// in the constructor and override BeforePrint and NeedData.
//
// Each run lays out and draws in one pass, so counters, running numbers and group keys are
// evaluated once and stored in the pages; every run starts again from BeforePrint.
class TReport {
 public:
  TReport();
  virtual ~TReport();
  TReport(const TReport&) = delete;
  TReport& operator=(const TReport&) = delete;

  // Page set-up, tenths of a millimetre. The paper is A4 unless a printer says otherwise.
  int PaperWidth = 2100;
  int PaperHeight = 2970;
  bool Landscape = false;
  int LeftMargin = 127, TopMargin = 127, RightMargin = 127, BottomMargin = 127;
  int Columns = 1;
  int ColumnSpace = 0;
  bool FirstPageHeader = true;

  // The document name of print jobs and the PDF title.
  QString ReportTitle;
  // What the pages are on screen: the title the page header printed first in the last run;
  // empty for a report without one.
  QString DocumentName;

  std::function<void(int percent)> OnProgress;

  // Bands. A report has at most one band of each fixed kind; group headers and sub-details
  // are kept in the order they are added (outer group first).
  TReportBand* AddBand(TBandKind kind, int height);
  TReportBand* AddGroup(std::function<QString()> expression, int height, int footerHeight = -1);
  TReportBand* AddSubDetail(std::function<void(bool&)> needData, int height);
  TReportBand* PageHeaderBand() const { return FPageHeader; }
  TReportBand* ColumnHeaderBand() const { return FColumnHeader; }
  TReportBand* DetailBand() const { return FDetail; }
  TReportBand* SummaryBand() const { return FSummary; }
  TReportBand* PageFooterBand() const { return FPageFooter; }

  // Lays out every page. With target Export the labels also hand their texts to items.
  TDisplayList Prepare(TReportTarget target = TReportTarget::Preview,
                       std::vector<TExportItem>* exportItems = nullptr);

  // For band handlers and controls while a run is going on.
  TReportCanvas& Canvas() { return FCanvas; }
  int PageNumber() const { return FPageNumber; }
  int ColumnNumber() const { return FColumn + 1; }
  TReportTarget Target() const { return FTarget; }
  bool Exporting() const { return FTarget == TReportTarget::Export; }
  bool FinalPass() const { return true; }
  // The page the bands are laid out on, in the report's orientation: the paper, or, on paper
  // narrower than the A4 page the layouts are made for, a page of the paper's proportions
  // that holds A4's width, which is then printed shrunk onto the paper.
  int PageWidth() const;
  int PageHeight() const;
  // The paper itself in the report's orientation.
  int PaperPageWidth() const;
  int PaperPageHeight() const;
  int BandWidth(const TReportBand* band) const;  // page bands span the page, others a column
  int ColumnWidth() const;
  // Space left in the current column above the page footer.
  int AvailableSpace() const;
  // Continues in the next column, or on a new page after the last one. A column that holds
  // nothing yet below its headers is not left empty.
  void NewColumn();
  // Continues on a new page; a page that holds nothing yet below its headers is kept.
  void NewPage();
  // Starts a new column when a block of the given height does not fit in the space left.
  void KeepTogether(int height);
  // The height a band prints at now: its own, or more where a control stretches it.
  int PrintHeight(TReportBand* band);
  void ExportText(const TExportItem& item);
  // A printer job of this report's pages went out without error (printed at once or from
  // the preview; a PDF is no printer job). Reports that mark what they printed do it here.
  virtual void PrintJobDone() {}

  // Position conversions of the report printer; the page unit is already 0.1 mm.
  static int XPos(int v) { return v; }
  static int YPos(int v) { return v; }
  static int XSize(int v) { return v; }
  static int YSize(int v) { return v; }

 protected:
  virtual void BeforePrint(bool& printReport) {}
  virtual void NeedData(bool& moreData) { moreData = false; }
  virtual void AfterPrint() {}
  // Records in the run, for progress; -1 when unknown.
  virtual int RecordCount() const { return -1; }

 private:
  void StartPage();
  void FinishPage();
  void StartColumn();
  bool PrintBand(TReportBand* band);
  void DrawBand(TReportBand* band, int left, int top, int height = -1);
  int BodyBottom() const;
  // Pages laid out wider than the paper go onto it shrunk, whole.
  void FitPagesToPaper(TDisplayList& list) const;

  std::vector<std::unique_ptr<TReportBand>> FBands;
  TReportBand* FPageHeader = nullptr;
  TReportBand* FColumnHeader = nullptr;
  TReportBand* FDetail = nullptr;
  TReportBand* FSummary = nullptr;
  TReportBand* FPageFooter = nullptr;
  std::vector<TReportBand*> FGroups;
  std::vector<TReportBand*> FSubDetails;

  // Run state.
  TDisplayList* FList = nullptr;
  std::vector<TExportItem>* FExportItems = nullptr;
  TReportCanvas FCanvas;
  TReportTarget FTarget = TReportTarget::Preview;
  int FPageNumber = 0;
  int FColumn = 0;
  int FColumnTop = 0;
  int FY = 0;
  bool FColumnUsed = false;
};
