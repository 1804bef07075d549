#include "reports/draws/drawprinter.h"

#include "foundation/exceptions.h"
#include "foundation/gui/displaylist.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "reports/draws/printdrawview.h"
#include "reports/engine/report.h"
#include "reports/engine/reportpdf.h"

#include <QPageSize>
#include <QPrinter>
#include <algorithm>

namespace {
QPrinter* GCurrentPrinter = nullptr;

// A gap between a stacked draw's footer and the next draw's header.
constexpr int kStackGap = 12;

int W(const std::shared_ptr<const TDisplayPage>& m) {
  return m ? m->Width : 0;
}
int H(const std::shared_ptr<const TDisplayPage>& m) {
  return m ? m->Height : 0;
}
bool HasSize(const std::shared_ptr<const TDisplayPage>& m) {
  return W(m) > 0 && H(m) > 0;
}

// The height of a header or footer picture stretched across the page width; 0 without one.
int BandHeight(const TPage& page, int width, const std::shared_ptr<const TDisplayPage>& m) {
  return HasSize(m) ? int(Round(double(width) / page.XPos(W(m)) * page.YPos(H(m)))) : 0;
}

// A picture of the layout placed on a page; the page is a window, so it is clipped to it.
void PlacePicture(TDisplayPage& page, const std::shared_ptr<const TDisplayPage>& picture, const QRect& box) {
  if (!HasSize(picture) || box.width() <= 0 || box.height() <= 0)
    return;
  TDisplayItem item;
  item.Kind = TDisplayItem::SubPage;
  item.Box = box;
  item.Page = picture;
  page.Items.push_back(std::move(item));
}
}  // namespace

QPrinter* CurrentPrinter() {
  return GCurrentPrinter;
}
void SetCurrentPrinter(QPrinter* printer) {
  GCurrentPrinter = printer;
}

// ---- TPage ------------------------------------------------------------------------------------

void TPage::Init() {
  QPageLayout layout;
  int dpi = FixedDpi;
  if (Printer && !UseFixedPaper) {
    layout = Printer->pageLayout();
    dpi = Printer->resolution();
  } else {
    layout = FixedPaper.isValid() ? FixedPaper
                                  : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    layout.setOrientation(FOrientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
  if (!layout.isValid())
    layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  if (dpi <= 0)
    dpi = 254;
  // From millimetres, so that A4 at 254 dpi is exactly 2100 x 2970 (Qt's pixel rectangles
  // go through whole points and lose a pixel).
  const QRectF full = layout.fullRect(QPageLayout::Millimeter);
  const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
  auto px = [dpi](double mm) { return int(Round(mm / 25.4 * dpi)); };
  PrinterDPI = QPoint(dpi, dpi);
  PhysicalWidth = px(full.width());
  PhysicalLength = px(full.height());
  Width = px(paint.width());
  Length = px(paint.height());
  PhysicalLeftMargin = px(paint.left() - full.left());
  PhysicalTopMargin = px(paint.top() - full.top());
  PhysicalRightMargin = PhysicalWidth - Width - PhysicalLeftMargin;
  PhysicalBottomMargin = PhysicalLength - Length - PhysicalTopMargin;
  TopMargin = int(Round(WantedMargin * PrinterDPI.y()));
  LeftMargin = int(Round(WantedMargin * PrinterDPI.x()));
  RightMargin = LeftMargin;
  BottomMargin = TopMargin;
  FOrientation = layout.orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPage::SetOrientation(TPrinterOrientation value) {
  if (Printer && !UseFixedPaper)
    Printer->setPageOrientation(value == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  FOrientation = value;
}

int TPage::XPos(double screenX) const {
  return int(Round(screenX / ScreenDPI * PrinterDPI.x()));
}
int TPage::YPos(double screenY) const {
  return int(Round(screenY / ScreenDPI * PrinterDPI.y()));
}

int TPage::PrintableWidth() const {
  return Width - std::max(0, LeftMargin - PhysicalLeftMargin) -
         std::max(0, RightMargin - PhysicalRightMargin);
}

int TPage::PrintableLength() const {
  return Length - std::max(0, TopMargin - PhysicalTopMargin) -
         std::max(0, BottomMargin - PhysicalBottomMargin);
}

// ---- TPrintDraw -------------------------------------------------------------------------------

std::function<bool(TPrintDraw&)> TPrintDraw::PageSetupDialog;

void TPrintDraw::Assign(const TPrintDraw& source) {
  MetaFile = source.MetaFile;
  HeaderMetaFile = source.HeaderMetaFile;
  FooterMetaFile = source.FooterMetaFile;
  Zoom = source.Zoom;
  FitToPage = source.FitToPage;
  Center = source.Center;
  PaperOrientation = source.PaperOrientation;
  DrawPrinter = source.DrawPrinter;
  KorvelTable = source.KorvelTable;
}

void TPrintDraw::ReleaseMetaFiles() {
  MetaFile.reset();
  HeaderMetaFile.reset();
  FooterMetaFile.reset();
}

void TPrintDraw::SetZoom(int value) {
  if (value >= 2 && value <= 2000)
    Zoom = value;
}

bool TPrintDraw::PageSetup() {
  return PageSetupDialog ? PageSetupDialog(*this) : false;
}

// ---- TqrDrawPrinter ---------------------------------------------------------------------------

TqrDrawPrinter::TqrDrawPrinter() {
  Title = Program().ProductTitle;
}

void TqrDrawPrinter::AddDraw(TPrintDraw* draw) {
  if (draw && HasSize(draw->MetaFile) && W(draw->HeaderMetaFile) > 0)
    DrawList.push_back(draw);
}

void TqrDrawPrinter::LayoutSingle(TPrintDraw& d) {
  const int PW = Page.PrintableWidth(), PL = Page.PrintableLength();
  SrcRect.Right = int(Round(Page.XPos(W(d.MetaFile)) * d.Zoom / 100.0));
  SrcRect.Bottom = int(Round(Page.YPos(H(d.MetaFile)) * d.Zoom / 100.0));
  HeaderRect = {0, 0, PW, BandHeight(Page, PW, d.HeaderMetaFile)};
  const int hh = HeaderRect.Height();
  FooterRect = {};
  if (HasSize(d.FooterMetaFile))
    FooterRect = {0, 0, PW, BandHeight(Page, PW, d.FooterMetaFile)};
  const int fh = FooterRect.Height();
  if (d.FitToPage) {
    SrcRect.Right = PW;
    SrcRect.Bottom = int(Round(double(PW) / Page.XPos(W(d.MetaFile)) * Page.YPos(H(d.MetaFile))));
    if (PL - hh - fh < SrcRect.Bottom) {
      SrcRect.Bottom = std::max(1, PL - hh - fh);
      SrcRect.Right =
          int(Round(double(SrcRect.Bottom) / Page.YPos(H(d.MetaFile)) * Page.XPos(W(d.MetaFile))));
    }
  }
  NrXPages = std::max(1, CeilDiv(SrcRect.Width(), PW));
  NrYPages = std::max(1, CeilDiv(SrcRect.Height() + hh + fh, PL));
  NrPages = NrXPages * NrYPages;
  if (d.Center) {
    // The footer stands below the body on the last page, so its height is not free room.
    const int dy = std::max(0, ((PL - hh - fh) * NrYPages - SrcRect.Bottom) / 2);
    const int dx = SrcRect.Right < HeaderRect.Width() ? (PW * NrXPages - HeaderRect.Width()) / 2
                                                      : (PW * NrXPages - SrcRect.Right) / 2;
    SrcRect = {SrcRect.Left + dx, SrcRect.Top + dy, SrcRect.Right + dx, SrcRect.Bottom + dy};
  }
}

void TqrDrawPrinter::LayoutStacked() {
  const int PW = Page.PrintableWidth(), PL = Page.PrintableLength();
  int p = 1;
  for (size_t i = 0; i < DrawList.size(); ++i) {
    TPrintDraw& d = *DrawList[i];
    HeaderRect = {0, 0, PW, BandHeight(Page, PW, d.HeaderMetaFile)};
    FooterRect = {};
    if (HasSize(d.FooterMetaFile))
      FooterRect = {0, 0, PW, BandHeight(Page, PW, d.FooterMetaFile)};
    const int hh = HeaderRect.Height(), fh = FooterRect.Height();
    const int bodyW = Page.XPos(W(d.MetaFile)), bodyH = Page.YPos(H(d.MetaFile));
    int b = std::min(PW, int(Round(bodyW * d.Zoom / 100.0)));
    int bh = int(Round(double(b) / bodyW * bodyH));
    if (bh + hh + fh > PL) {
      // Taller than a page: shrunk to fit rather than cut at the page bottom.
      bh = std::max(1, PL - hh - fh);
      b = std::max(1, int(Round(double(bh) / bodyH * bodyW)));
    }
    SrcRect.Right = std::max(SrcRect.Right, b);
    d.PrintSizeRect = {0, 0, b, bh};
    const int y = SrcRect.Bottom;
    const int k = y / PL;
    if (k < (y + bh + hh + fh) / PL) {
      SrcRect.Bottom = PL * (k + 1) + bh + hh + fh;
      ++p;
    } else {
      SrcRect.Bottom = y + bh + hh + fh;
    }
    if (i + 1 < DrawList.size())
      SrcRect.Bottom += kStackGap;
    d.PrintPage = p;
  }
  NrXPages = 1;
  NrYPages = std::max(1, CeilDiv(SrcRect.Bottom, PL));
  NrPages = NrYPages;
}

void TqrDrawPrinter::CalculatePages() {
  Page.Init();
  SrcRect = {};
  HeaderRect = {};
  FooterRect = {};
  NrXPages = NrYPages = NrPages = 0;
  if (DrawList.size() == 1)
    LayoutSingle(*DrawList.front());
  else if (DrawList.size() > 1)
    LayoutStacked();
}

void TqrDrawPrinter::PreparePreview() {
  if (DrawList.empty())
    return;
  Page.SetOrientation(DrawList.front()->PaperOrientation);
  CalculatePages();
}

std::shared_ptr<TDisplayPage> TqrDrawPrinter::PageToMetaFile(int PageIndex) const {
  if (DrawList.empty() || NrXPages <= 0)
    return nullptr;
  const int PW = Page.PrintableWidth(), PL = Page.PrintableLength();
  auto page = std::make_shared<TDisplayPage>();
  page->Dpi = Page.PrinterDPI.x();
  page->Width = PW;
  page->Height = PL;
  page->Landscape = Page.Orientation() == poLandscape;
  const int col = (PageIndex - 1) % NrXPages;
  const int row = (PageIndex - 1) / NrXPages;
  if (DrawList.size() == 1) {
    const TPrintDraw& d = *DrawList.front();
    const int hh = HeaderRect.Height(), fh = FooterRect.Height();
    const int dx = d.Center ? SrcRect.Left : 0;
    const int ox = PW * col, oy = PL * row;
    PlacePicture(*page, d.HeaderMetaFile, QRect(dx - ox, SrcRect.Top - oy, HeaderRect.Width(), hh));
    PlacePicture(*page, d.MetaFile,
                 QRect(SrcRect.Left - ox, SrcRect.Top - (oy - hh), SrcRect.Width(), SrcRect.Height()));
    if (fh > 0)
      PlacePicture(*page, d.FooterMetaFile,
                   QRect(dx - ox, SrcRect.Top - (oy - hh - SrcRect.Height()), FooterRect.Width(), fh));
    return page;
  }
  int v = 0;
  for (const TPrintDraw* d : DrawList) {
    if (d->PrintPage != PageIndex)
      continue;
    const int hh = BandHeight(Page, PW, d->HeaderMetaFile);
    const int fh = BandHeight(Page, PW, d->FooterMetaFile);
    PlacePicture(*page, d->HeaderMetaFile, QRect(0, v, PW, hh));
    v += hh;
    PlacePicture(*page, d->MetaFile, QRect(0, v, d->PrintSizeRect.Width(), d->PrintSizeRect.Height()));
    v += d->PrintSizeRect.Height();
    PlacePicture(*page, d->FooterMetaFile, QRect(0, v, PW, fh));
    v += fh + kStackGap;
  }
  return page;
}

TDisplayPage TqrDrawPrinter::SheetPage(int PageIndex) const {
  TDisplayPage sheet;
  sheet.Dpi = Page.PrinterDPI.x();
  sheet.Width = Page.PhysicalWidth;
  sheet.Height = Page.PhysicalLength;
  sheet.Landscape = Page.Orientation() == poLandscape;
  std::shared_ptr<TDisplayPage> page = PageToMetaFile(PageIndex);
  if (!page)
    return sheet;
  // The printable area of the model starts at the sheet's unprintable edge.
  const TRect target{
      Page.PhysicalLeftMargin + std::max(0, Page.LeftMargin - Page.PhysicalLeftMargin),
      Page.PhysicalTopMargin + std::max(0, Page.TopMargin - Page.PhysicalTopMargin),
      Page.PhysicalLeftMargin + Page.Width - std::max(0, Page.RightMargin - Page.PhysicalRightMargin),
      Page.PhysicalTopMargin + Page.Length - std::max(0, Page.BottomMargin - Page.PhysicalBottomMargin)};
  TDisplayItem item;
  item.Kind = TDisplayItem::SubPage;
  item.Box = target.Q();
  item.Page = std::move(page);
  sheet.Items.push_back(std::move(item));
  return sheet;
}

void TqrDrawPrinter::Print(TDisplayList& sheets) {
  if (DrawList.empty())
    return;
  Page.SetOrientation(DrawList.front()->PaperOrientation);
  CalculatePages();
  sheets.Title = Title;
  for (int i = 1; i <= NrPages; ++i)
    sheets.Pages.push_back(SheetPage(i));
}

void TqrDrawPrinter::PrintPDF(TDisplayList& document) {
  if (DrawList.empty())
    return;
  // Laid out on the PDF page itself, so pages are placed 1:1 and never distorted.
  const TPage saved = Page;
  Page.UseFixedPaper = true;
  Page.FixedPaper = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  Page.FixedDpi = 254;
  Page.WantedMargin = 36.0 / 96.0;
  try {
    Page.SetOrientation(DrawList.front()->PaperOrientation);
    CalculatePages();
    if (document.Title.isEmpty())
      document.Title = Title;
    for (int i = 1; i <= NrPages; ++i)
      document.Pages.push_back(SheetPage(i));
  } catch (...) {
    Page = saved;
    throw;
  }
  Page = saved;
}

// ---- TDrawPrinter -----------------------------------------------------------------------------

std::function<void(const TDisplayList&)> TDrawPrinter::SendToPrinter = [](const TDisplayList& sheets) {
  QPrinter* printer = CurrentPrinter();
  if (!printer)
    throw Exception(LoadStr(str::drawprinter::NoPrinter));
  PrintDisplayList(sheets, *printer);
};

TDrawPrinter::TDrawPrinter() = default;
TDrawPrinter::~TDrawPrinter() = default;

TPrintDraw* TDrawPrinter::Add(IPrintDrawView* view) {
  auto draw = std::make_unique<TPrintDraw>();
  draw->KorvelTable = view;
  draw->DrawPrinter = this;
  draw->MetaFile = view->PaintToMetaFile();
  draw->HeaderMetaFile = view->PaintHeaderToMetaFile();
  draw->FooterMetaFile = view->PaintFooterToMetaFile();
  Draws.push_back(std::move(draw));
  return Draws.back().get();
}

void TDrawPrinter::FillDrawList() {
  qrDraw.DrawList.clear();
  for (auto& d : Draws)
    qrDraw.AddDraw(d.get());
}

void TDrawPrinter::Print() {
  FillDrawList();
  if (qrDraw.DrawList.empty())
    return;
  qrDraw.Page.Printer = CurrentPrinter();
  TDisplayList sheets;
  qrDraw.Print(sheets);
  SendToPrinter(sheets);
}

void TDrawPrinter::PrintPDF(TDisplayList& document) {
  FillDrawList();
  qrDraw.PrintPDF(document);
}
