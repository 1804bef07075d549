#include "results/qrmatchresults.h"

#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "foundation/systeminfo.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/location.h"
#include "model/venue/orderofplayitem.h"
#include "reports/engine/korvelheader.h"
#include "results/qrmatchresultlabel.h"

#include <cmath>

namespace {
// The round of the match's cell on its play date; none (-1) without one.
int32_t RoundOnPlayDate(const TMatch& match) {
  const double date = std::floor(match.PlayTime());
  for (const TOrderOfPlayItem* item : match.OrderOfPlayItems())
    if (std::floor(item->Date()) == date)
      return item->RoundNr();
  return -1;
}
}  // namespace

TqrMatchResults::TqrMatchResults() {
  Landscape = true;
  Columns = 3;
  ColumnSpace = 0;
  TopMargin = BottomMargin = 80;
  LeftMargin = RightMargin = 60;
  PageHeaderBand1 = AddBand(TBandKind::PageHeader, RoundInt(TQRKorvelHeader::HeaderHeight() * 10));
  QRKorvelHeader1 = PageHeaderBand1->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Name = QStringLiteral("QRKorvelHeader1");
  DetailBand1 = AddBand(TBandKind::Detail, 250);
  QRMatchResultLabel1 = DetailBand1->Add<TQRMatchResultLabel>();
  QRMatchResultLabel1->Name = QStringLiteral("QRMatchResultLabel1");
}

void TqrMatchResults::Init(const TMatchList* matchList) {
  MatchList = matchList;
  QRKorvelHeader1->Width = BandWidth(PageHeaderBand1);
}

int TqrMatchResults::RecordCount() const {
  return MatchList ? MatchList->Count() : 0;
}

void TqrMatchResults::BeforePrint(bool&) {
  Landscape = true;
  FRecord = 0;
  // Seven cards fill a column.
  DetailBand1->Height = int((PageHeight() - TopMargin - BottomMargin - PageHeaderBand1->Height) / 7.0 - 0.1);
  QRMatchResultLabel1->Height = DetailBand1->Height;
  QRMatchResultLabel1->Width = BandWidth(DetailBand1);
  QRMatchResultLabel1->Images = &MatchResultPictures();
  QRKorvelHeader1->Width = BandWidth(PageHeaderBand1);
  ReportTitle = GetApplicationTitle();
  QString title = QStringLiteral("Results Form");
  if (MatchList && !MatchList->IsEmpty() && (*MatchList)[0])
    title += u' ' + FormatLongDayDate((*MatchList)[0]->PlayTime());
  if (Location)
    title += u' ' + Location->Name;
  QRKorvelHeader1->ReportTitle = title;
}

void TqrMatchResults::NeedData(bool& moreData) {
  moreData = MatchList && FRecord < MatchList->Count();
  if (!moreData)
    return;
  const TMatch* match = (*MatchList)[FRecord];
  bool indicator = false;
  if (FRecord > 0 && match) {
    // Another time than the card before, or the same time in another round of the order of play.
    const TMatch* previous = (*MatchList)[FRecord - 1];
    if (previous) {
      if (DateTimeToMSecs(previous->PlayTime()) != DateTimeToMSecs(match->PlayTime())) {
        indicator = true;
      } else {
        const int32_t before = RoundOnPlayDate(*previous), now = RoundOnPlayDate(*match);
        indicator = before != -1 && now != -1 && before != now;
      }
    }
  }
  QRMatchResultLabel1->ShowNewTimeIndicator = indicator;
  QRMatchResultLabel1->Match = match;
  QRMatchResultLabel1->ShowExtraInfo = ShowExtraInfo;
  QRMatchResultLabel1->ShowMatchNr = ShowMatchNr;
  ++FRecord;
}
