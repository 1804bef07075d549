#include "reports/draws/drawpagesetupform.h"

#include "foundation/gui/displaylist.h"
#include "foundation/numeric.h"
#include "foundation/userinterface.h"
#include "reports/engine/reportpdf.h"

#include <algorithm>

TDrawPageSetupForm::TDrawPageSetupForm(TPrintDraw& orgDraw, IUserInterface& ui) : OrgDraw(&orgDraw), FUI(ui) {
  Draw.Assign(orgDraw);
  ZoomText = QString::number(Draw.Zoom);
  UpdateControls();
  UpdatePreview();
}

const QStringList& TDrawPageSetupForm::ZoomItems() {
  static const QStringList items{"10", "25", "50", "75", "100", "200", "400"};
  return items;
}

void TDrawPageSetupForm::UpdateControls() {
  Center = Draw.Center;
  FitToPage = Draw.FitToPage;
  OrientationIndex = Draw.PaperOrientation == poLandscape ? 1 : 0;
  ZoomEnabled = !Draw.FitToPage;
}

TSheetGeometry TDrawPageSetupForm::ComputeGeometry(const TqrDrawPrinter& printer, int panelWidth,
                                                   int panelHeight) {
  TSheetGeometry g;
  const int nx = std::max(1, printer.NrXPages), ny = std::max(1, printer.NrYPages);
  const TPage& page = printer.Page;
  double w = double(nx) * page.PhysicalWidth, h = double(ny) * page.PhysicalLength;
  const double roomW = panelWidth - 40, roomH = panelHeight - 40;
  if ((w > roomW || h > roomH) && w > 0 && h > 0) {
    const double scale = std::min(roomW / w, roomH / h);
    w *= scale;
    h *= scale;
  }
  g.ImageWidth = std::max(0, int(Round(w)));
  g.ImageHeight = std::max(0, int(Round(h)));
  g.SheetWidth = int(Round(double(g.ImageWidth) / nx));
  g.SheetLength = int(Round(double(g.ImageHeight) / ny));
  const int pw = page.PhysicalWidth > 0
                     ? int(Round(double(page.PrintableWidth()) / page.PhysicalWidth * g.ImageWidth / nx))
                     : 0;
  const int pl = page.PhysicalLength > 0
                     ? int(Round(double(page.PrintableLength()) / page.PhysicalLength * g.ImageHeight / ny))
                     : 0;
  g.OffsetX = (g.SheetWidth - pw) / 2;
  g.OffsetY = (g.SheetLength - pl) / 2;
  g.Left = (panelWidth - g.ImageWidth) / 2;
  g.Top = (panelHeight - g.ImageHeight) / 2;
  for (int i = 1; i <= printer.NrPages; ++i) {
    const int col = (i - 1) % nx, row = (i - 1) / nx;
    const int dx = int(Round(double(g.ImageWidth) / nx * col));
    const int dy = int(Round(double(g.ImageHeight) / ny * row));
    g.PageRects.push_back(
        QRect(g.OffsetX + dx, g.OffsetY + dy, g.SheetWidth - 2 * g.OffsetX, g.SheetLength - 2 * g.OffsetY));
  }
  for (int k = 1; k < nx; ++k)
    g.GridX.push_back(int(Round(double(g.ImageWidth) / nx * k)));
  for (int k = 1; k < ny; ++k)
    g.GridY.push_back(int(Round(double(g.ImageHeight) / ny * k)));
  return g;
}

void TDrawPageSetupForm::UpdatePreview() {
  if (PreviewLockCount >= 1)
    return;
  ++PreviewLockCount;
  TBusyCursor busy(FUI);
  struct TUnlock {
    int& count;
    ~TUnlock() { --count; }
  } unlock{PreviewLockCount};
  TqrDrawPrinter printer;
  printer.Page.Printer = CurrentPrinter();
  printer.AddDraw(&Draw);
  printer.PreparePreview();
  Geometry = ComputeGeometry(printer, PanelWidth, PanelHeight);
  auto picture = std::make_shared<TDisplayPage>();
  picture->Dpi = 96;
  picture->Width = Geometry.ImageWidth;
  picture->Height = Geometry.ImageHeight;
  TDisplayItem paper;
  paper.Kind = TDisplayItem::Fill;
  paper.Box = QRect(0, 0, Geometry.ImageWidth, Geometry.ImageHeight);
  paper.Color = Qt::white;
  picture->Items.push_back(paper);
  for (int i = 1; i <= printer.NrPages && i <= int(Geometry.PageRects.size()); ++i) {
    TDisplayItem item;
    item.Kind = TDisplayItem::SubPage;
    item.Box = Geometry.PageRects[size_t(i - 1)];
    item.Page = printer.PageToMetaFile(i);
    if (item.Page)
      picture->Items.push_back(std::move(item));
  }
  auto line = [&](QPoint from, QPoint to, TPenStyle style, QColor color) {
    TDisplayItem item;
    item.Kind = TDisplayItem::Line;
    item.From = from;
    item.To = to;
    item.PenStyle = style;
    item.Color = color;
    picture->Items.push_back(item);
  };
  for (int x : Geometry.GridX)
    line({x, 0}, {x, Geometry.ImageHeight}, TPenStyle::Dot, QColor(192, 192, 192));
  for (int y : Geometry.GridY)
    line({0, y}, {Geometry.ImageWidth, y}, TPenStyle::Dot, QColor(192, 192, 192));
  TDisplayItem frame;
  frame.Kind = TDisplayItem::Rectangle;
  // A pen rectangle covers its right and bottom edge too: one less keeps the frame on the picture.
  frame.Box = QRect(0, 0, std::max(0, Geometry.ImageWidth - 1), std::max(0, Geometry.ImageHeight - 1));
  frame.Color = Qt::black;
  picture->Items.push_back(frame);
  Preview = picture;
  ++PreviewCount;
}

void TDrawPageSetupForm::CenterClicked(bool checked) {
  Draw.Center = checked;
  UpdateControls();
  UpdatePreview();
}

void TDrawPageSetupForm::FitToPageClicked(bool checked) {
  Draw.FitToPage = checked;
  UpdateControls();
  UpdatePreview();
}

void TDrawPageSetupForm::ZoomChanged(const QString& text) {
  ZoomText = text;
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok)
    return;
  const int before = Draw.Zoom;
  Draw.SetZoom(value);
  if (Draw.Zoom == before && value != before)
    return;  // out of range: nothing changes, the preview stays
  UpdateControls();
  UpdatePreview();
}

void TDrawPageSetupForm::ZoomStep(int delta) {
  Draw.SetZoom(Draw.Zoom + delta);
  ZoomText = QString::number(Draw.Zoom);  // the list item of that value when there is one
  UpdatePreview();
}

void TDrawPageSetupForm::ZoomIn() {
  ZoomStep(10);
}
void TDrawPageSetupForm::ZoomOut() {
  ZoomStep(-10);
}

void TDrawPageSetupForm::OrientationChanged(int index) {
  Draw.PaperOrientation = index > 0 ? poLandscape : poPortrait;
  UpdateControls();
  UpdatePreview();
}

void TDrawPageSetupForm::Resized(int width, int height) {
  PanelWidth = width;
  PanelHeight = height;
  UpdatePreview();
}

void TDrawPageSetupForm::Ok() {
  OrgDraw->Zoom = Draw.Zoom;
  OrgDraw->FitToPage = Draw.FitToPage;
  OrgDraw->Center = Draw.Center;
  OrgDraw->PaperOrientation = Draw.PaperOrientation;
  OrgDraw->MetaFile = Draw.MetaFile;
  OrgDraw->HeaderMetaFile = Draw.HeaderMetaFile;
  OrgDraw->FooterMetaFile = Draw.FooterMetaFile;
}

void TDrawPageSetupForm::Pdf() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::pagesetup::PdfFilter);
  choice.DefaultSuffix = QStringLiteral("pdf");
  choice.ConfirmOverwrite = true;
  const QString file = FUI.ChooseSaveFile(choice);
  if (file.isEmpty() || !OrgDraw->DrawPrinter)
    return;
  TDisplayList document;
  OrgDraw->DrawPrinter->PrintPDF(document);
  SaveDisplayListPdf(document, file);
}
