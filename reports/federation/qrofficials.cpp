#include "reports/federation/qrofficials.h"

#include "model/matches/official.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportunits.h"
#include "reports/federation/qrofficiallabel.h"

TqrOfficials::TqrOfficials(const TTournament& tournament) : TReportUnit(false), FTournament(tournament) {
  // The header keeps its designed 96 pixels in every edition.
  PageHeaderBand1->Height = PixelsToReportUnits(96);
  PageHeaderBand1->FrameBottom = true;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, PixelsToReportUnits(14));
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPOFFICIALS"), PixelsToReportUnits(20));
  QRGroup1->FrameTop = true;
  lblFunction = QRGroup1->Add<TQRKorvelLabel>();
  lblFunction->Name = QStringLiteral("lblFunction");
  lblFunction->Font.Size = 12;
  lblFunction->Font.Bold = true;
  lblFunction->Width = 1200;
  lblFunction->Height = PixelsToReportUnits(20);
  DetailBand1 = AddBand(TBandKind::Detail, PixelsToReportUnits(57));
  QROfficialLabel1 = DetailBand1->Add<TQROfficialLabel>();
  QROfficialLabel1->Name = QStringLiteral("QROfficialLabel1");
  QROfficialLabel1->Tournament = &tournament;
  PageFooterBand1->Height = PixelsToReportUnits(53);
  PageFooterBand1->FrameTop = true;
  QRKorvelFooter1->Height = PageFooterBand1->Height;
}

void TqrOfficials::Init(const TOfficialList* officialList) {
  OfficialList = officialList;
  QRKorvelFooter1->FooterType = ftQORSignature;
  QRKorvelFooter1->Caption.clear();
}

void TqrOfficials::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::qrofficials::Title));
}

int TqrOfficials::RecordCount() const {
  return OfficialList ? OfficialList->Count() : 0;
}

void TqrOfficials::NeedData(bool& moreData) {
  moreData = OfficialList && index < OfficialList->Count();
  if (!moreData)
    return;
  const TOfficial* official = OfficialList->Items(index);
  QROfficialLabel1->Official = official;
  lblFunction->Caption = OfficialFunctionToText(official->QORfunction);
  GroupKey = lblFunction->Caption;
  ++index;
}
