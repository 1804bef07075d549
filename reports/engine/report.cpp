#include "reports/engine/report.h"

#include <algorithm>
#include <cstdint>
#include <memory>

TReport::TReport() = default;
TReport::~TReport() = default;

TReportBand* TReport::AddBand(TBandKind kind, int height) {
  FBands.push_back(std::make_unique<TReportBand>(kind, height));
  TReportBand* band = FBands.back().get();
  switch (kind) {
    case TBandKind::PageHeader:
      FPageHeader = band;
      break;
    case TBandKind::ColumnHeader:
      FColumnHeader = band;
      break;
    case TBandKind::Detail:
      FDetail = band;
      break;
    case TBandKind::Summary:
      FSummary = band;
      break;
    case TBandKind::PageFooter:
      FPageFooter = band;
      break;
    default:
      break;
  }
  return band;
}

TReportBand* TReport::AddGroup(std::function<QString()> expression, int height, int footerHeight) {
  TReportBand* band = AddBand(TBandKind::GroupHeader, height);
  band->Expression = std::move(expression);
  if (footerHeight >= 0)
    band->GroupFooter = AddBand(TBandKind::GroupFooter, footerHeight);
  FGroups.push_back(band);
  return band;
}

TReportBand* TReport::AddSubDetail(std::function<void(bool&)> needData, int height) {
  TReportBand* band = AddBand(TBandKind::SubDetail, height);
  band->OnNeedData = std::move(needData);
  FSubDetails.push_back(band);
  return band;
}

namespace {
// The width of the A4 page the layouts are made for, in tenths of a millimetre.
constexpr int kLayoutPortraitWidth = 2100;
constexpr int kLayoutLandscapeWidth = 2970;
}  // namespace

int TReport::PaperPageWidth() const {
  return Landscape ? std::max(PaperWidth, PaperHeight) : std::min(PaperWidth, PaperHeight);
}
int TReport::PaperPageHeight() const {
  return Landscape ? std::min(PaperWidth, PaperHeight) : std::max(PaperWidth, PaperHeight);
}

int TReport::PageWidth() const {
  return std::max(PaperPageWidth(), Landscape ? kLayoutLandscapeWidth : kLayoutPortraitWidth);
}
int TReport::PageHeight() const {
  // The paper's proportions, so that the page shrinks onto it evenly.
  const int paperWidth = PaperPageWidth();
  const int width = PageWidth();
  if (width == paperWidth || paperWidth <= 0)
    return PaperPageHeight();
  return int((int64_t(PaperPageHeight()) * width + paperWidth / 2) / paperWidth);
}

void TReport::FitPagesToPaper(TDisplayList& list) const {
  const int paperWidth = PaperPageWidth();
  const int paperHeight = PaperPageHeight();
  for (TDisplayPage& page : list.Pages) {
    if (page.Width == paperWidth && page.Height == paperHeight)
      continue;
    auto laidOut = std::make_shared<TDisplayPage>(std::move(page));
    page = TDisplayPage();
    page.Dpi = laidOut->Dpi;
    page.Width = paperWidth;
    page.Height = paperHeight;
    page.Landscape = laidOut->Landscape;
    TDisplayItem item;
    item.Kind = TDisplayItem::SubPage;
    item.Box = QRect(0, 0, paperWidth, paperHeight);
    item.Page = std::move(laidOut);
    page.Items.push_back(std::move(item));
  }
}

int TReport::ColumnWidth() const {
  int columns = std::max(1, Columns);
  return (PageWidth() - LeftMargin - RightMargin - (columns - 1) * ColumnSpace) / columns;
}

int TReport::BandWidth(const TReportBand* band) const {
  if (band && (band->Kind == TBandKind::PageHeader || band->Kind == TBandKind::PageFooter))
    return PageWidth() - LeftMargin - RightMargin;
  return ColumnWidth();
}

int TReport::BodyBottom() const {
  return PageHeight() - BottomMargin - (FPageFooter && FPageFooter->Enabled ? FPageFooter->Height : 0);
}

int TReport::AvailableSpace() const {
  return BodyBottom() - FY;
}

void TReport::ExportText(const TExportItem& item) {
  if (!FExportItems)
    return;
  FExportItems->push_back(item);
  FExportItems->back().Page = FPageNumber;
}

TDisplayList TReport::Prepare(TReportTarget target, std::vector<TExportItem>* exportItems) {
  TDisplayList list;
  FList = &list;
  FExportItems = exportItems;
  FTarget = target;
  FPageNumber = 0;
  FColumn = 0;
  FY = 0;
  FColumnUsed = false;
  FCanvas = TReportCanvas();
  DocumentName.clear();

  bool printReport = true;
  BeforePrint(printReport);
  list.Title = ReportTitle;
  if (!printReport) {
    FList = nullptr;
    return list;
  }

  StartPage();
  std::vector<QString> lastKeys(FGroups.size());
  bool first = true;
  int records = 0;
  int total = RecordCount();
  while (true) {
    bool more = false;
    NeedData(more);
    if (!more)
      break;

    // Keys are read after the record step; the first record always opens its groups.
    std::vector<QString> keys(FGroups.size());
    for (size_t i = 0; i < FGroups.size(); ++i)
      keys[i] = FGroups[i]->Expression ? FGroups[i]->Expression() : QString();
    size_t level = FGroups.size();
    if (first) {
      level = 0;
    } else {
      for (size_t i = 0; i < FGroups.size(); ++i)
        if (keys[i] != lastKeys[i]) {
          level = i;
          break;
        }
    }
    if (!first)
      for (size_t i = FGroups.size(); i-- > level;)
        if (FGroups[i]->GroupFooter)
          PrintBand(FGroups[i]->GroupFooter);
    for (size_t i = level; i < FGroups.size(); ++i)
      PrintBand(FGroups[i]);
    lastKeys = std::move(keys);
    first = false;

    if (FDetail)
      PrintBand(FDetail);
    for (TReportBand* sub : FSubDetails) {
      bool opened = false;
      while (true) {
        bool subMore = false;
        if (sub->OnNeedData)
          sub->OnNeedData(subMore);
        if (!subMore)
          break;
        if (!opened && sub->SubHeader)
          PrintBand(sub->SubHeader);
        opened = true;
        PrintBand(sub);
      }
      if (opened && sub->SubFooter)
        PrintBand(sub->SubFooter);
    }
    ++records;
    if (OnProgress && total > 0)
      OnProgress(std::min(100, records * 100 / total));
  }
  if (!first)
    for (size_t i = FGroups.size(); i-- > 0;)
      if (FGroups[i]->GroupFooter)
        PrintBand(FGroups[i]->GroupFooter);
  if (FSummary)
    PrintBand(FSummary);
  FinishPage();
  AfterPrint();
  if (OnProgress)
    OnProgress(100);
  list.Title = ReportTitle;
  FList = nullptr;
  FExportItems = nullptr;
  FitPagesToPaper(list);
  return list;
}

void TReport::StartPage() {
  ++FPageNumber;
  // Pages of one report hold much the same: room for the last page's items saves the
  // regrowing of every page's list.
  const size_t lastItems = FList->Pages.empty() ? 0 : FList->Pages.back().Items.size();
  TDisplayPage& page = FList->Pages.emplace_back();
  page.Items = TDisplayPage::RecycledItems(lastItems);
  page.Width = PageWidth();
  page.Height = PageHeight();
  page.Landscape = Landscape;
  FCanvas.SetPage(&page);
  FY = TopMargin;
  if (FPageHeader && (FPageNumber > 1 || FirstPageHeader)) {
    bool print = true;
    if (FPageHeader->OnBeforePrint)
      FPageHeader->OnBeforePrint(*FPageHeader, print);
    if (print && FPageHeader->Enabled) {
      DrawBand(FPageHeader, LeftMargin, FY);
      FY += FPageHeader->Height;
    }
  }
  FColumnTop = FY;
  FColumn = 0;
  StartColumn();
}

void TReport::StartColumn() {
  FY = FColumnTop;
  FColumnUsed = false;
  if (FColumnHeader) {
    bool print = true;
    if (FColumnHeader->OnBeforePrint)
      FColumnHeader->OnBeforePrint(*FColumnHeader, print);
    if (print && FColumnHeader->Enabled) {
      DrawBand(FColumnHeader, LeftMargin + FColumn * (ColumnWidth() + ColumnSpace), FY);
      FY += FColumnHeader->Height;
    }
  }
}

void TReport::FinishPage() {
  if (!FPageFooter || !FPageFooter->Enabled)
    return;
  bool print = true;
  if (FPageFooter->OnBeforePrint)
    FPageFooter->OnBeforePrint(*FPageFooter, print);
  if (!print)
    return;
  DrawBand(FPageFooter, LeftMargin, PageHeight() - BottomMargin - FPageFooter->Height);
}

void TReport::NewColumn() {
  if (!FColumnUsed)
    return;
  if (FColumn + 1 < std::max(1, Columns)) {
    ++FColumn;
    StartColumn();
    return;
  }
  FinishPage();
  StartPage();
}

void TReport::NewPage() {
  if (!FColumnUsed && FColumn == 0)
    return;
  FinishPage();
  StartPage();
}

void TReport::KeepTogether(int height) {
  if (height >= AvailableSpace())
    NewColumn();
}

bool TReport::PrintBand(TReportBand* band) {
  if (!band || !band->Enabled)
    return false;
  bool print = true;
  if (band->OnBeforePrint)
    band->OnBeforePrint(*band, print);
  if (!print)
    return false;
  const int height = PrintHeight(band);
  if (height > AvailableSpace())
    NewColumn();
  DrawBand(band, LeftMargin + FColumn * (ColumnWidth() + ColumnSpace), FY, height);
  FY += height;
  FColumnUsed = true;
  return true;
}

int TReport::PrintHeight(TReportBand* band) {
  int height = band->Height;
  for (auto& control : band->Controls)
    if (control->Enabled)
      if (const int stretch = control->StretchHeight(*this); stretch > 0)
        height = std::max(height, control->Top + stretch);
  return height;
}

void TReport::DrawBand(TReportBand* band, int left, int top, int height) {
  for (auto& control : band->Controls)
    control->Print(*this, left, top);
  if (!band->FrameTop && !band->FrameBottom && !band->FrameLeft && !band->FrameRight)
    return;
  if (height < 0)
    height = band->Height;
  const int right = left + BandWidth(band);
  const int savedWidth = FCanvas.PenWidth;
  const TPenStyle savedStyle = FCanvas.PenStyle;
  FCanvas.PenWidth = 2;
  FCanvas.PenStyle = TPenStyle::Solid;
  if (band->FrameTop)
    FCanvas.Line(left, top, right, top);
  if (band->FrameBottom)
    FCanvas.Line(left, top + height, right, top + height);
  if (band->FrameLeft)
    FCanvas.Line(left, top, left, top + height);
  if (band->FrameRight)
    FCanvas.Line(right, top, right, top + height);
  FCanvas.PenWidth = savedWidth;
  FCanvas.PenStyle = savedStyle;
}
