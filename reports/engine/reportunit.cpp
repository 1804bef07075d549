#include "reports/engine/reportunit.h"

#include "foundation/numeric.h"
#include "foundation/systeminfo.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"

TReportUnit::TReportUnit(bool landscape) {
  Landscape = landscape;
  PageHeaderBand1 = AddBand(TBandKind::PageHeader, RoundInt(TQRKorvelHeader::HeaderHeight() * 10));
  QRKorvelHeader1 = PageHeaderBand1->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Name = QStringLiteral("QRKorvelHeader1");
  PageFooterBand1 = AddBand(TBandKind::PageFooter, FooterHeight());
  QRKorvelFooter1 = PageFooterBand1->Add<TQRKorvelFooter>();
  QRKorvelFooter1->Name = QStringLiteral("QRKorvelFooter1");
  QRKorvelFooter1->Height = FooterHeight();
  PageFooterBand1->OnBeforePrint = [this](TReportBand&, bool& print) { print = !Exporting(); };
}

TReportBand* TReportUnit::AddGroupOnKey(const QString& expressionName, int height, int footerHeight) {
  TReportBand* band = AddGroup([this] { return GroupKey; }, height, footerHeight);
  band->ExpressionName = expressionName;
  return band;
}

void TReportUnit::StartRun(const QString& title) {
  GroupKey.clear();
  QRKorvelHeader1->Width = BandWidth(PageHeaderBand1);
  QRKorvelFooter1->Width = BandWidth(PageFooterBand1);
  QRKorvelHeader1->ReportTitle = title;
  ReportTitle = GetApplicationTitle();
}
