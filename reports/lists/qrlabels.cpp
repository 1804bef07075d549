#include "reports/lists/qrlabels.h"

#include "foundation/labeldata.h"
#include "foundation/systeminfo.h"
#include "reports/engine/korvellabel.h"

QString LabelSheetProblem(const TLabelData& sheet, int paperWidth, int paperHeight) {
  if (sheet.NrHorzLabels < 1)
    return LoadStr(str::labelsheet::NoColumns);
  if (sheet.LabelHeightMM < 1)
    return LoadStr(str::labelsheet::NoHeight);
  // At least a millimetre of width per column and one whole label down the page.
  const int64_t width = int64_t(paperWidth) - 10 * (int64_t(sheet.MarginLeftMM) + sheet.MarginRightMM) -
                        10 * int64_t(sheet.NrHorzLabels - 1) * sheet.SpaceBetweenLabelsHorzMM;
  const int64_t height = int64_t(paperHeight) - 10 * (int64_t(sheet.MarginTopMM) + sheet.MarginBottomMM);
  if (width < 10 * int64_t(sheet.NrHorzLabels) || height < 10 * int64_t(sheet.LabelHeightMM))
    return LoadStr(str::labelsheet::NoRoom);
  return QString();
}

TqrLabels::TqrLabels() {
  // The design's sheet; a definition always replaces it before a run.
  Columns = 2;
  ColumnSpace = 20;
  TopMargin = BottomMargin = 120;
  LeftMargin = RightMargin = 50;
  DetailBand1 = AddBand(TBandKind::Detail, 296);
  QRKorvelLabel1 = DetailBand1->Add<TQRKorvelLabel>();
  QRKorvelLabel1->Name = QStringLiteral("QRKorvelLabel1");
  QRKorvelLabel1->Alignment = TTextAlignment::Center;
  QRKorvelLabel1->Layout = TTextLayout::Center;
  QRKorvelLabel1->WordWrap = true;
  QRKorvelLabel1->Font.Size = 10;
}

void TqrLabels::ApplyLabelSheet(const TLabelData& sheet) {
  LeftMargin = 10 * sheet.MarginLeftMM;
  RightMargin = 10 * sheet.MarginRightMM;
  TopMargin = 10 * sheet.MarginTopMM;
  BottomMargin = 10 * sheet.MarginBottomMM;
  ColumnSpace = 10 * sheet.SpaceBetweenLabelsHorzMM;
  Columns = sheet.NrHorzLabels;
  DetailBand1->Height = 10 * sheet.LabelHeightMM;
}

void TqrLabels::Init(const TPrintLabels* printLabels) {
  PrintLabels = printLabels;
}

int TqrLabels::RecordCount() const {
  return PrintLabels ? PrintLabels->Count() : 0;
}

void TqrLabels::BeforePrint(bool&) {
  index = 0;
  // The label fills its band, so each text is centred in its label.
  QRKorvelLabel1->Left = 0;
  QRKorvelLabel1->Top = 0;
  QRKorvelLabel1->Width = ColumnWidth();
  QRKorvelLabel1->Height = DetailBand1->Height;
  ReportTitle = GetApplicationTitle();
}

void TqrLabels::NeedData(bool& moreData) {
  moreData = PrintLabels && index < PrintLabels->Count();
  if (!moreData)
    return;
  // The canvas breaks lines at line feeds only.
  QRKorvelLabel1->Caption = PrintLabels->Items(index)->Caption;
  QRKorvelLabel1->Caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  ++index;
}
