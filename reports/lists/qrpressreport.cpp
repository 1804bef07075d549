#include "reports/lists/qrpressreport.h"

#include "foundation/numeric.h"
#include "foundation/systeminfo.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "reports/engine/bandlabels.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/reportunit.h"

TqrPressReport::TqrPressReport() {
  QRGroup1 = AddGroup([this] { return EventKey; }, RoundInt(TQRKorvelHeader::HeaderHeight() * 10));
  QRGroup1->ExpressionName = QStringLiteral("GROUPPRESSEVENT");
  QRKorvelHeader1 = QRGroup1->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Name = QStringLiteral("QRKorvelHeader1");
  QRGroup2 = AddGroup([this] { return RoundKey; }, 42);
  QRGroup2->ExpressionName = QStringLiteral("GROUPPRESSROUND");
  lblRound = AddBandLabel(QRGroup2, "lblRound", {0, 0, 1000, TTextAlignment::Left, 8, true});
  DetailBand1 = AddBand(TBandKind::Detail, 42);
  lblTeam1 = AddBandLabel(DetailBand1, "lblTeam1", EndingAt(720, 720));
  AddBandLabel(DetailBand1, "", {720, 0, 40}, QStringLiteral(" - "));
  lblTeam2 = AddBandLabel(DetailBand1, "lblTeam2", {760, 0, 725});
  lblScore = AddBandLabel(DetailBand1, "lblScore", {1490, 0, 360});
  PageFooterBand1 = AddBand(TBandKind::PageFooter, TReportUnit::FooterHeight());
  QRKorvelFooter1 = PageFooterBand1->Add<TQRKorvelFooter>();
  QRKorvelFooter1->Name = QStringLiteral("QRKorvelFooter1");
  QRKorvelFooter1->Height = TReportUnit::FooterHeight();
  PageFooterBand1->OnBeforePrint = [this](TReportBand&, bool& print) { print = !Exporting(); };
}

void TqrPressReport::Init(const std::vector<TMatch*>* matchList) {
  MatchList = matchList;
}

int TqrPressReport::RecordCount() const {
  return MatchList ? int(MatchList->size()) : 0;
}

void TqrPressReport::BeforePrint(bool&) {
  index = 0;
  EventKey.clear();
  RoundKey.clear();
  QRKorvelHeader1->Width = BandWidth(QRGroup1);
  QRKorvelFooter1->Width = BandWidth(PageFooterBand1);
  ReportTitle = GetApplicationTitle();
}

void TqrPressReport::NeedData(bool& moreData) {
  moreData = MatchList && size_t(index) < MatchList->size();
  if (!moreData)
    return;
  const TMatch* match = (*MatchList)[size_t(index++)];
  const TDraw* draw = match->Draw();
  const TEvent* event = draw ? draw->Event() : nullptr;
  lblRound->Caption = match->RoundName;
  // Printed by the next event heading: each event's header names the draw of its first match.
  const QString eventName = event ? event->FullName() : QString();
  QRKorvelHeader1->ReportTitle =
      eventName + LoadStr(str::qrpressreport::Dash) + (draw ? draw->Name : QString());
  const QString team1 = match->Team1(false, false, true);
  const QString team2 = match->Team2(false, false, true);
  const bool secondWon = match->Winner() == 2;
  lblTeam1->Caption = secondWon ? team2 : team1;
  lblTeam2->Caption = secondWon ? team1 : team2;
  lblScore->Caption = (secondWon ? match->ReverseScore() : match->Score()) + u';';
  EventKey = eventName;
  RoundKey = lblRound->Caption;
}
