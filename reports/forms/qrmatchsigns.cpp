#include "reports/forms/qrmatchsigns.h"

#include "foundation/systeminfo.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "reports/forms/qrmatchsign.h"

#include <cmath>

namespace {
constexpr int kTwoSignsHeight = 1100;  // 110 mm
}

TqrMatchSigns::TqrMatchSigns() {
  Landscape = true;
  TopMargin = BottomMargin = 120;
  LeftMargin = RightMargin = 50;
  DetailBand1 = AddBand(TBandKind::Detail, 1850);
  QRMatchSign1 = DetailBand1->Add<TQRMatchSign>();
  QRMatchSign1->Name = QStringLiteral("QRMatchSign1");
}

void TqrMatchSigns::Init(const TMatchList* matchList) {
  MatchList = matchList;
  SetSignsPerPage(1);
}

void TqrMatchSigns::SetSignsPerPage(int numSigns) {
  if (numSigns == 1 || numSigns == 2)
    FSignsPerPage = numSigns;
}

int TqrMatchSigns::RecordCount() const {
  return MatchList ? MatchList->Count() : 0;
}

void TqrMatchSigns::BeforePrint(bool&) {
  // The layout follows the page of the printer: a band fills a landscape page, or half of a
  // portrait one with a 110 mm sign below a line.
  const bool two = FSignsPerPage == 2;
  Landscape = !two;
  const int length = PageHeight() - TopMargin - BottomMargin;
  DetailBand1->Height = two ? int(std::trunc(length / 10.0 / 2)) * 10 : length - 10;
  DetailBand1->FrameTop = two;
  QRMatchSign1->Height = two ? kTwoSignsHeight : DetailBand1->Height;
  QRMatchSign1->Width = BandWidth(DetailBand1);
  index = 0;
  ReportTitle = GetApplicationTitle();
}

void TqrMatchSigns::NeedData(bool& moreData) {
  moreData = MatchList && index < MatchList->Count();
  if (!moreData)
    return;
  QRMatchSign1->Match = (*MatchList)[index];
  QRMatchSign1->ShowRound = ShowRound;
  QRMatchSign1->ShowMatchNr = ShowMatchNr;
  ++index;
}
