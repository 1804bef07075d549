#include "reports/draws/qrleagueschedule.h"

#include "foundation/displayformat.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/reportunits.h"

#include <cmath>

namespace {
const int kScheduleLine = PixelsToReportUnits(14);

QString ScheduleDay(const TMatch* match) {
  return FormatDateDisplay(match->PlayTime());
}
}  // namespace

TqrLeagueSchedule::TqrLeagueSchedule() : TReportUnit(true) {
  Columns = 5;
  ColumnSpace = 20;
  QRKorvelFooter1->Font.Size = 8;
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPLEAGUESCHEDULE"), PixelsToReportUnits(24));
  QRGroup1->FrameLeft = QRGroup1->FrameRight = true;
  lblDate = AddBandLabel(QRGroup1, 0, 480, {}, 12, true);
  DetailBand1 = AddBand(TBandKind::Detail, kScheduleLine);
  DetailBand1->FrameLeft = DetailBand1->FrameRight = true;
  lblTime = AddBandLabel(DetailBand1, 0, 90);
  lblCourt = AddBandLabel(DetailBand1, 90, 80);
  lblTeam1 = AddBandLabel(DetailBand1, 170, 150, {}, 8, false, TTextAlignment::Right);
  AddBandLabel(DetailBand1, 320, 30, QStringLiteral(" - "), 8, false, TTextAlignment::Center);
  lblTeam2 = AddBandLabel(DetailBand1, 350, 150);
  // A day's last match stretches to the page footer, so the day's side lines run to it.
  DetailBand1->OnBeforePrint = [this](TReportBand& band, bool&) {
    band.Height = kScheduleLine;
    if (LastOfItsDay(index - 1) && AvailableSpace() > kScheduleLine)
      band.Height = AvailableSpace();
  };
}

void TqrLeagueSchedule::Init(const std::vector<TMatch*>& matchList) {
  MatchList = matchList;
}

bool TqrLeagueSchedule::LastOfItsDay(int32_t at) const {
  if (at < 0 || at >= int32_t(MatchList.size()))
    return false;
  return at + 1 == int32_t(MatchList.size()) || ScheduleDay(MatchList[size_t(at) + 1]) != ScheduleDay(MatchList[size_t(at)]);
}

void TqrLeagueSchedule::BeforePrint(bool&) {
  index = 0;
  Match = nullptr;
  StartRun(LoadStr(str::qrleagueschedule::Title));
}

void TqrLeagueSchedule::NeedData(bool& moreData) {
  moreData = index < int32_t(MatchList.size());
  if (!moreData)
    return;
  const TMatch* match = MatchList[size_t(index)];
  Match = match;
  GroupKey = ScheduleDay(match);
  lblDate->Caption = FormatDateDisplay(match->PlayTime());
  lblTime->Caption = FormatTimeDisplay(match->PlayTime());
  lblCourt->Caption = match->Court() ? match->Court()->Name : QString();
  lblTeam1->Caption = match->Team1(false, false, false);
  lblTeam2->Caption = match->Team2(false, false, false);
  // Every day takes a column of its own.
  if (index > 0 &&
      std::floor(double(match->PlayTime())) != std::floor(double(MatchList[size_t(index) - 1]->PlayTime())))
    NewColumn();
  ++index;
}
