#include "results/qrcodeviolationreceipt.h"

#include "reports/engine/reportrunner.h"
#include "reports/forms/qrcodeviolation.h"

TqrCodeviolationReceipt::TqrCodeviolationReceipt() : TReportUnit(false) {
  DetailBand1 = AddBand(TBandKind::Detail, TQRCodeViolation::FormHeight());
  QRCodeViolation1 = DetailBand1->Add<TQRCodeViolation>();
  QRCodeViolation1->Name = QStringLiteral("QRCodeViolation1");
  QRCodeViolation1->Height = TQRCodeViolation::FormHeight();
}

void TqrCodeviolationReceipt::BeforePrint(bool&) {
  FRecords = 0;
  QRCodeViolation1->Width = BandWidth(DetailBand1);
  StartRun(LoadStr(str::codeviolationreceipt::Title));
}

void TqrCodeviolationReceipt::NeedData(bool& moreData) {
  moreData = FRecords == 0;
  if (!moreData)
    return;
  QRCodeViolation1->CodeViolation = CodeViolation;
  ++FRecords;
}

void TCodeViolationPreview::PreviewCodeViolation(TCodeViolation* violation) {
  TqrCodeviolationReceipt report;
  report.Init(violation);
  FRunner.Run(report);
}
