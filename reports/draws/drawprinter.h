#pragma once

#include "controls/celltypes.h"
#include "foundation/gui/reportrect.h"
#include "foundation/stringtable.h"

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class IPrintDrawView;
class QPrinter;
class TDrawPrinter;
struct TDisplayList;
struct TDisplayPage;

namespace str::drawprinter {
inline constexpr TStringEntry NoPrinter{0, "No printers are installed on this computer"};
}

// The printer draws go to: the one the user chose with the printer set-up, or none. Preview
// and PDF work without one.
QPrinter* CurrentPrinter();
void SetCurrentPrinter(QPrinter* printer);  // not owned; null: none

class TReport;

// The page model of the current printer, in its pixels: sheet, printable area and the
// half-inch margins wanted. Without a printer it is an A4 sheet at 254 dpi with no
// unprintable edge.
class TPage {
 public:
  int TopMargin = 0;
  int LeftMargin = 0;
  int RightMargin = 0;
  int Length = 0;
  int BottomMargin = 0;
  int Width = 0;
  int PhysicalLeftMargin = 0;
  int PhysicalRightMargin = 0;
  int PhysicalBottomMargin = 0;
  int PhysicalTopMargin = 0;
  int PhysicalLength = 0;
  int PhysicalWidth = 0;
  QPoint PrinterDPI{254, 254};
  // View pictures are measured at 96 pixels per inch whatever the monitor, so the page
  // converts from 96: XPos of a view width is that width on paper.
  int ScreenDPI = 96;

  // Where the page is read from; a fixed paper replaces the printer (tests, PDF output).
  QPrinter* Printer = nullptr;
  bool UseFixedPaper = false;
  QPageLayout FixedPaper;
  int FixedDpi = 254;
  double WantedMargin = 0.5;  // inches on every side

  void Init();
  TPrinterOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TPrinterOrientation value);

  int XPos(double screenX) const;
  int YPos(double screenY) const;
  int PrintableWidth() const;
  int PrintableLength() const;

 private:
  TPrinterOrientation FOrientation = poPortrait;
};

// One draw to print: the view's three pictures and the settings it prints with.
class TPrintDraw {
 public:
  std::shared_ptr<const TDisplayPage> MetaFile;
  int Zoom = 100;
  bool FitToPage = false;
  bool Center = false;
  TPrinterOrientation PaperOrientation = poPortrait;
  std::shared_ptr<const TDisplayPage> HeaderMetaFile;
  std::shared_ptr<const TDisplayPage> FooterMetaFile;
  TDrawPrinter* DrawPrinter = nullptr;
  IPrintDrawView* KorvelTable = nullptr;
  TRect PrintSizeRect;  // stacking layout: the body's size on the page
  int PrintPage = 0;    // stacking layout: the page it is on, from 1

  // Settings and picture references; the pictures are shared, not copied.
  void Assign(const TPrintDraw& source);
  void ReleaseMetaFiles();
  void SetZoom(int value);  // taken only from 2 to 2000
  void ZoomIn() { SetZoom(Zoom + 10); }
  void ZoomOut() { SetZoom(Zoom - 10); }
  // The page set-up of this draw; true when it was closed with OK.
  bool PageSetup();

  // Opens the page set-up; installed by the application. None: PageSetup answers false.
  static std::function<bool(TPrintDraw&)> PageSetupDialog;
};

// Starts and ends print jobs on its page model.
class TKorvelPrinter {
 public:
  TPage Page;
  QString Title;
};

// Lays a list of draws out on pages: one draw scaled, centred or split over a grid of
// pages, or several stacked below each other. A page is a window onto the virtual drawing
// area all pages span, so the pictures placed on it are clipped to it.
class TqrDrawPrinter : public TKorvelPrinter {
 public:
  TqrDrawPrinter();

  TRect SrcRect;
  TRect HeaderRect;
  TRect FooterRect;
  int NrXPages = 0;
  int NrYPages = 0;
  int NrPages = 0;
  std::vector<TPrintDraw*> DrawList;  // not owned

  // Views of no size are left out: there is nothing to scale.
  void AddDraw(TPrintDraw* draw);
  void CalculatePages();
  void PreparePreview();
  // The page PageIndex (from 1) at the page model's size; null without draws.
  std::shared_ptr<TDisplayPage> PageToMetaFile(int PageIndex) const;
  // The sheet of printer page PageIndex: the page placed within the wanted margins.
  TDisplayPage SheetPage(int PageIndex) const;
  // All sheets, each placed within the margins; the caller prints or saves them.
  void Print(TDisplayList& sheets);
  // PDF pages: A4 laid out with margins of 36 pixels at 96 dpi, each page placed 1:1.
  void PrintPDF(TDisplayList& document);

 private:
  void LayoutSingle(TPrintDraw& d);
  void LayoutStacked();
};

// What callers use: the draws to print and the printer that lays them out.
class TDrawPrinter {
 public:
  TDrawPrinter();
  ~TDrawPrinter();
  TDrawPrinter(const TDrawPrinter&) = delete;
  TDrawPrinter& operator=(const TDrawPrinter&) = delete;

  TqrDrawPrinter qrDraw;
  std::vector<std::unique_ptr<TPrintDraw>> Draws;

  // Paints the view's pictures now; the caller copies the view's print settings after.
  TPrintDraw* Add(IPrintDrawView* view);
  void Clear() { Draws.clear(); }
  // One job on the current printer; raises when there is none or the job fails.
  void Print();
  // Appends the pages to a PDF document (a display list the caller saves).
  void PrintPDF(TDisplayList& document);

  // The printing seam: the sheets go to the current printer. Tests replace it.
  static std::function<void(const TDisplayList&)> SendToPrinter;

 private:
  void FillDrawList();
};
