#include "reports/forms/qrmatchcards.h"

#include "foundation/systeminfo.h"
#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "reports/forms/qrmatchcardlabel.h"

#include <cmath>

namespace {
constexpr int kSixCardBand = 622;  // 62.18 mm: three cards a column
}

TqrMatchCards::TqrMatchCards() {
  Landscape = true;
  Columns = 2;
  ColumnSpace = 0;
  TopMargin = BottomMargin = 80;
  LeftMargin = RightMargin = 60;
  DetailBand1 = AddBand(TBandKind::Detail, kSixCardBand);
  QRMatchCardLabel1 = DetailBand1->Add<TQRMatchCardLabel>();
  QRMatchCardLabel1->Name = QStringLiteral("QRMatchCardLabel1");
}

int TqrMatchCards::RecordCount() const {
  return MatchList ? MatchList->Count() : 0;
}

void TqrMatchCards::BeforePrint(bool&) {
  // The page's own orientation and, for eight cards, four bands of whole millimetres a column.
  Landscape = CardsPerPage() == 6;
  DetailBand1->Height =
      Landscape ? kSixCardBand : int(std::trunc((PageHeight() - TopMargin - BottomMargin) / 10.0 / 4)) * 10;
  index = 0;
  QRMatchCardLabel1->Height = DetailBand1->Height;
  QRMatchCardLabel1->Width = BandWidth(DetailBand1);
  ReportTitle = GetApplicationTitle();
}

bool TqrMatchCards::SameGroup(int32_t groupType, const TMatch& a, const TMatch& b) {
  switch (groupType) {
    case mcoTime:
      return std::floor(a.PlayTime()) == std::floor(b.PlayTime());
    case mcoLocation:
      return a.CalcLocation() == b.CalcLocation();
    case mcoEvent:
      return (a.Draw() ? a.Draw()->Event() : nullptr) == (b.Draw() ? b.Draw()->Event() : nullptr);
    case mcoCourt:
      return a.Court() == b.Court();
    default:
      return true;
  }
}

void TqrMatchCards::NeedData(bool& moreData) {
  moreData = MatchList && index < MatchList->Count();
  if (!moreData)
    return;
  const TMatch* match = (*MatchList)[index];
  QRMatchCardLabel1->Match = match;
  QRMatchCardLabel1->ShowExtraInfo = ShowExtraInfo;
  QRMatchCardLabel1->ShowMatchNr = ShowMatchNr;
  if (index > 0 && NewPageAfterGroup && match) {
    const TMatch* previous = (*MatchList)[index - 1];
    if (previous && !SameGroup(GroupType, *previous, *match)) {
      if (GroupType == mcoTime || GroupType == mcoLocation)
        NewColumn();
      else
        NewPage();
    }
  }
  ++index;
}
