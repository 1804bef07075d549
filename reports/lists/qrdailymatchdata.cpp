#include "reports/lists/qrdailymatchdata.h"

#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "model/information/dailymatchdata.h"
#include "model/venue/court.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/bandlabels.h"

#include <cmath>

namespace {
QString NumberOrEmpty(int64_t value) {
  return value == 0 ? QString() : QString::number(value);
}

QString ClockTime(TDateTime value) {
  return FormatDateTime(QStringLiteral("hh:nn"), value);
}

// A rounded mean; empty when the divisor or the mean is 0.
QString MeanOrEmpty(int64_t sum, int64_t count) {
  if (count == 0)
    return QString();
  return NumberOrEmpty(Round(double(sum) / double(count)));
}

constexpr int kLine = 42;
const TBandLabelPlace kDate{0, 0, 300}, kCourt{310, 0, 400}, kLength = EndingAt(880, 160),
                                       kStart = EndingAt(1040, 150), kEnd = EndingAt(1200, 150),
                                       kDuration = EndingAt(1380, 170), kDelay = EndingAt(1540, 150),
                                       kEmpty = EndingAt(1700, 150), kMatches = EndingAt(1846, 140);
}  // namespace

TqrDailyMatchData::TqrDailyMatchData() : TReportUnit(false) {
  namespace t = str::qrdailymatchdata;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kLine + 10);
  ColumnHeaderBand1->FrameBottom = true;
  AddBandCaption(ColumnHeaderBand1, kDate, LoadStr(t::Date));
  AddBandCaption(ColumnHeaderBand1, kCourt, LoadStr(t::Court));
  AddBandCaption(ColumnHeaderBand1, kLength, LoadStr(t::Length));
  AddBandCaption(ColumnHeaderBand1, kStart, LoadStr(t::Start));
  AddBandCaption(ColumnHeaderBand1, kEnd, LoadStr(t::End));
  AddBandCaption(ColumnHeaderBand1, kDuration, LoadStr(t::Duration));
  AddBandCaption(ColumnHeaderBand1, kDelay, LoadStr(t::Delay));
  AddBandCaption(ColumnHeaderBand1, kEmpty, LoadStr(t::Empty));
  AddBandCaption(ColumnHeaderBand1, kMatches, LoadStr(t::Matches));
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPDAILYMATCHDATA"), 0, kLine + 20);
  GroupFooterBand1 = QRGroup1->GroupFooter;
  GroupFooterBand1->FrameTop = true;
  DetailBand1 = AddBand(TBandKind::Detail, kLine);
  lblDate = AddBandLabel(DetailBand1, "lblDate", kDate);
  lblCourt = AddBandLabel(DetailBand1, "lblCourt", kCourt);
  lblLength = AddBandLabel(DetailBand1, "lblLength", kLength);
  lblStart = AddBandLabel(DetailBand1, "lblStart", kStart);
  lblEnd = AddBandLabel(DetailBand1, "lblEnd", kEnd);
  lblDuration = AddBandLabel(DetailBand1, "lblDuration", kDuration);
  lblDelay = AddBandLabel(DetailBand1, "lblDelay", kDelay);
  lblEmpty = AddBandLabel(DetailBand1, "lblEmpty", kEmpty);
  lblMatches = AddBandLabel(DetailBand1, "lblMatches", kMatches);
  auto bold = [](TBandLabelPlace place) {
    place.Bold = true;
    return place;
  };
  lblDayDate = AddBandLabel(GroupFooterBand1, "lblDayDate", bold(kDate));
  lblDayLength = AddBandLabel(GroupFooterBand1, "lblDayLength", bold(kLength));
  lblDayStart = AddBandLabel(GroupFooterBand1, "lblDayStart", bold(kStart));
  lblDayEnd = AddBandLabel(GroupFooterBand1, "lblDayEnd", bold(kEnd));
  lblDayDuration = AddBandLabel(GroupFooterBand1, "lblDayDuration", bold(kDuration));
  lblDayDelay = AddBandLabel(GroupFooterBand1, "lblDayDelay", bold(kDelay));
  lblDayEmpty = AddBandLabel(GroupFooterBand1, "lblDayEmpty", bold(kEmpty));
  lblDayMatches = AddBandLabel(GroupFooterBand1, "lblDayMatches", bold(kMatches));
  GroupFooterBand1->OnBeforePrint = [this](TReportBand&, bool&) { PrintDayTotals(); };
  SummaryBand1 = AddBand(TBandKind::Summary, kLine + 20);
  SummaryBand1->FrameTop = true;
  AddBandLabel(SummaryBand1, "lblTotal", bold(kDate), LoadStr(t::Total));
  lblTotalLength = AddBandLabel(SummaryBand1, "lblTotalLength", bold(kLength));
  lblTotalMatches = AddBandLabel(SummaryBand1, "lblTotalMatches", bold(kMatches));
  SummaryBand1->OnBeforePrint = [this](TReportBand&, bool&) {
    lblTotalMatches->Caption = QString::number(TournamentTotalMatches);
    lblTotalLength->Caption = FormatMinutes(TournamentLength);
  };
}

QString TqrDailyMatchData::FormatMinutes(int64_t minutes) {
  return QString::asprintf("%.2lld:%.2lld", static_cast<long long>(minutes / 60),
                           static_cast<long long>(minutes % 60));
}

int64_t TqrDailyMatchData::MinutesBetween(TDateTime start, TDateTime end) {
  return Round((end - start) * 24.0 * 60.0);
}

void TqrDailyMatchData::Init(const TDailyMatchDatas* data) {
  Data = data;
}

int TqrDailyMatchData::RecordCount() const {
  return Data ? Data->Count() : 0;
}

void TqrDailyMatchData::BeforePrint(bool&) {
  index = 0;
  dayIndex = 0;
  TournamentTotalMatches = 0;
  TournamentLength = 0;
  StartRun(LoadStr(str::qrdailymatchdata::Title));
}

void TqrDailyMatchData::NeedData(bool& moreData) {
  moreData = Data && index < Data->Count();
  if (!moreData)
    return;
  const TDailyMatchData* d = (*Data)[index++];
  GroupKey = d->TournamentDay ? QString::number(d->TournamentDay->ID()) : QString();
  lblDate->Caption = d->TournamentDay ? FormatDateDisplay(d->TournamentDay->Date) : QString();
  lblCourt->Caption = d->Court ? d->Court->Name : QString();
  lblStart->Caption = ClockTime(d->StartTime);
  lblEnd->Caption = ClockTime(d->EndTime);
  const int64_t length = MinutesBetween(d->StartTime, d->EndTime);
  lblLength->Caption = length == 0 ? QString() : FormatMinutes(length);
  lblDuration->Caption = NumberOrEmpty(d->AvgDuration());
  lblDelay->Caption = NumberOrEmpty(d->AvgDelay());
  lblEmpty->Caption = NumberOrEmpty(d->AvgEmpty());
  lblMatches->Caption = NumberOrEmpty(d->NumMatches);
}

const TTournamentDay* TqrDailyMatchData::NthDay(int n) const {
  const TTournamentDay* last = nullptr;
  int seen = -1;
  for (int i = 0; Data && i < Data->Count(); ++i) {
    const TTournamentDay* day = (*Data)[i]->TournamentDay;
    if (i == 0 || day != last) {
      last = day;
      if (++seen == n)
        return day;
    }
  }
  return nullptr;
}

// The group footer prints after the record step has moved on to the next day, so the day
// is counted rather than read from the current record.
void TqrDailyMatchData::PrintDayTotals() {
  const TTournamentDay* day = NthDay(dayIndex++);
  TDateTime start = (day ? day->Date : 0) + EncodeTime(23, 59, 59, 0);
  TDateTime end = 0;
  int64_t empty = 0, duration = 0, delay = 0, numDelay = 0, matches = 0, numEmpty = 0;
  for (int i = 0; Data && i < Data->Count(); ++i) {
    const TDailyMatchData* d = (*Data)[i];
    if (d->TournamentDay != day)
      continue;
    start = std::min(start, d->StartTime);
    end = std::max(end, d->EndTime);
    empty += d->EmptyTime;
    duration += d->Duration;
    delay += d->Delay;
    numDelay += d->NumDelay;
    matches += d->NumMatches;
    numEmpty += d->NumEmpty;
  }
  const int64_t length = std::max<int64_t>(0, MinutesBetween(start, end));
  lblDayDate->Caption = day ? FormatDateDisplay(day->Date) : QString();
  lblDayStart->Caption = ClockTime(start);
  lblDayEnd->Caption = ClockTime(end);
  lblDayLength->Caption = length == 0 ? QString() : FormatMinutes(length);
  lblDayDuration->Caption = MeanOrEmpty(duration, matches);
  lblDayDelay->Caption = MeanOrEmpty(delay, numDelay);
  lblDayEmpty->Caption = MeanOrEmpty(empty, numEmpty);
  lblDayMatches->Caption = NumberOrEmpty(matches);
  TournamentTotalMatches += matches;
  TournamentLength += length;
}
