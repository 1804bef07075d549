#include "reports/forms/qrmatchform.h"

#include "foundation/systeminfo.h"
#include "model/matches/matchlist.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/reportunit.h"
#include "reports/forms/qrmatchformlabel.h"

TqrMatchForm::TqrMatchForm() {
  Landscape = true;
  DetailBand1 = AddBand(TBandKind::Detail, 246);
  QRMatchFormLabel1 = DetailBand1->Add<TQRMatchFormLabel>();
  QRMatchFormLabel1->Name = QStringLiteral("QRMatchFormLabel1");
  QRMatchFormLabel1->Height = 235;
  PageFooterBand1 = AddBand(TBandKind::PageFooter, TReportUnit::FooterHeight());
  PageFooterBand1->FrameTop = true;
  QRKorvelFooter1 = PageFooterBand1->Add<TQRKorvelFooter>();
  QRKorvelFooter1->Name = QStringLiteral("QRKorvelFooter1");
  QRKorvelFooter1->Height = TReportUnit::FooterHeight();
}

int TqrMatchForm::RecordCount() const {
  return MatchList ? MatchList->Count() : 0;
}

void TqrMatchForm::BeforePrint(bool&) {
  Landscape = true;
  index = 0;
  QRKorvelFooter1->Width = BandWidth(PageFooterBand1);
  ReportTitle = GetApplicationTitle();
  QRMatchFormLabel1->Width = BandWidth(DetailBand1);
  QRMatchFormLabel1->Height = DetailBand1->Height;
}

void TqrMatchForm::NeedData(bool& moreData) {
  moreData = MatchList && index < MatchList->Count();
  if (!moreData)
    return;
  QRMatchFormLabel1->Match = (*MatchList)[index];
  QRMatchFormLabel1->ShowExtraInfo = ShowExtraInfo;
  ++index;
}
