#include "reports/draws/korveldrawprintview.h"

#include "controls/korveldraw.h"

std::shared_ptr<const TDisplayPage> TKorvelDrawPrintView::PaintToMetaFile() {
  return FView.PaintToMetaFile();
}
std::shared_ptr<const TDisplayPage> TKorvelDrawPrintView::PaintHeaderToMetaFile() {
  return FView.PaintHeaderToMetaFile();
}
std::shared_ptr<const TDisplayPage> TKorvelDrawPrintView::PaintFooterToMetaFile() {
  return FView.PaintFooterToMetaFile();
}
TDraw* TKorvelDrawPrintView::Draw() const {
  return FView.Draw();
}
TKorvelDrawSubType TKorvelDrawPrintView::DrawSubType() const {
  return FView.DrawSubType();
}
QString TKorvelDrawPrintView::GetDrawName() const {
  return FView.GetDrawName();
}
int32_t TKorvelDrawPrintView::NumCols() const {
  return FView.NumCols();
}
QString TKorvelDrawPrintView::ColumnTitle(int32_t column, int32_t numCols) const {
  return TKorvelDraw::ColumnTitle(column, numCols, FView.Draw(), FView.DrawSubType());
}
const TDrawColumns* TKorvelDrawPrintView::DrawColumns() const {
  return &FView.DrawColumns;
}
const TImageList* TKorvelDrawPrintView::ImageList() const {
  return FView.Images();
}
void TKorvelDrawPrintView::UpdateExtraColumnInformation(TMatch* match, int32_t cellType, QString& text,
                                                        int32_t& imageIndex) const {
  int32_t state = -1;
  FView.UpdateExtraColumnInformation(match, cellType, text, imageIndex, state);
}
const IReportDrawHeader* TKorvelDrawPrintView::DrawHeader() const {
  return &FView;
}

TViewPrintFields TKorvelDrawPrintView::PrintFields() const {
  TViewPrintFields f;
  f.PrintZoom = FView.PrintZoom();
  f.FitToPage = FView.FitToPage;
  f.Center = FView.Center;
  f.PaperOrientation = FView.PaperOrientation;
  f.PrintColor = FView.PrintColor;
  f.PrintScheduledMatches = FView.PrintScheduledMatches;
  f.PrintScheduledDate = FView.PrintScheduledDate;
  f.PrintOfficials = FView.PrintOfficials;
  return f;
}

void TKorvelDrawPrintView::SetPrintFields(const TViewPrintFields& f) {
  FView.SetPrintZoom(f.PrintZoom);
  FView.FitToPage = f.FitToPage;
  FView.Center = f.Center;
  FView.PaperOrientation = f.PaperOrientation;
  FView.PrintColor = f.PrintColor;
  FView.PrintScheduledMatches = f.PrintScheduledMatches;
  FView.PrintScheduledDate = f.PrintScheduledDate;
  FView.PrintOfficials = f.PrintOfficials;
}
