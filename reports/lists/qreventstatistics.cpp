#include "reports/lists/qreventstatistics.h"

#include "model/information/eventstatistic.h"
#include "model/vocabulary/formatting.h"
#include "reports/engine/bandlabels.h"

namespace {
constexpr int kValueWidth = 140;
// Where the eight value columns end, and the tops of the caption row and the five value rows.
constexpr int kColumnEnds[] = {479, 627, 775, 944, 1103, 1251, 1389, 1526};
constexpr int kHeadingTop = 53;
constexpr int kRowTops[] = {95, 138, 180, 222, 265};
// The slot each printed column shows: the rounds from the last 128 to the final, then the total.
constexpr int kColumnSlots[] = {7, 6, 5, 4, 3, 2, 1, 0};
constexpr int32_t kNoMinimum = 9998;

QString CountOrEmpty(int32_t value) {
  return value == 0 ? QString() : QString::number(value);
}
}  // namespace

TqrEventStatistics::TqrEventStatistics() : TReportUnit(false) {
  namespace t = str::qreventstatistics;
  DetailBand1 = AddBand(TBandKind::Detail, 310);
  DetailBand1->FrameTop = true;
  lblCaption = AddBandLabel(DetailBand1, "lblCaption", {0, 0, 1500, TTextAlignment::Left, 12, true, 50});
  const QString headings[] = {QStringLiteral("128"), QStringLiteral("64"), QStringLiteral("32"),
                              QStringLiteral("16"),  LoadStr(t::QF),       LoadStr(t::SF),
                              LoadStr(t::Final),     LoadStr(t::Total)};
  for (int c = 0; c < Slots; ++c)
    AddBandCaption(DetailBand1, EndingAt(kColumnEnds[c], kValueWidth, kHeadingTop), headings[c]);
  const TStringEntry* rows[] = {&t::TotalTime, &t::Matches, &t::Average, &t::Maximum, &t::Minimum};
  for (int r = 0; r < 5; ++r) {
    RowCaptions[size_t(r)] = AddBandLabel(DetailBand1, "", {0, kRowTops[r], 330}, LoadStr(*rows[r]));
    for (int c = 0; c < Slots; ++c)
      Values[size_t(r)][size_t(c)] =
          AddBandLabel(DetailBand1, "", EndingAt(kColumnEnds[c], kValueWidth, kRowTops[r]));
  }
}

void TqrEventStatistics::Init(const TEventStatistics* eventStatisticsM,
                              const TEventStatistics* eventStatisticsQ) {
  EventStatisticsM = eventStatisticsM;
  EventStatisticsQ = eventStatisticsQ;
  Title = LoadStr(str::qreventstatistics::Title);
}

int TqrEventStatistics::RecordCount() const {
  return (EventStatisticsM ? EventStatisticsM->Count() : 0) +
         (EventStatisticsQ ? EventStatisticsQ->Count() : 0);
}

void TqrEventStatistics::BeforePrint(bool&) {
  index = 0;
  ListNr = 0;
  EventStatistics = EventStatisticsQ;
  StartRun(Title);
}

void TqrEventStatistics::NeedData(bool& moreData) {
  const auto count = [](const TEventStatistics* list) { return list ? list->Count() : 0; };
  if (index >= count(EventStatistics) && ListNr == 0) {
    ListNr = 1;
    index = 0;
    EventStatistics = EventStatisticsM;
    // The main rows start on a page of their own; after no qualifying rows nothing is left
    // behind on the first page.
    if (count(EventStatistics) > 0)
      NewColumn();
  }
  moreData = index < count(EventStatistics);
  if (!moreData)
    return;
  const TEventStatistic* row = EventStatistics->Items(index++);
  lblCaption->Caption = row->Caption;
  for (int c = 0; c < Slots; ++c) {
    const int slot = kColumnSlots[c];
    Values[0][size_t(c)]->Caption = CountOrEmpty(row->TotalTime[slot]);
    Values[1][size_t(c)]->Caption = CountOrEmpty(row->Matches[slot]);
    Values[2][size_t(c)]->Caption = FormatFloatOrEmpty(ffFixed, 5, 1, row->Average[slot]);
    Values[3][size_t(c)]->Caption = CountOrEmpty(row->Maximum[slot]);
    Values[4][size_t(c)]->Caption =
        row->Minimum[slot] > kNoMinimum ? QString() : CountOrEmpty(row->Minimum[slot]);
  }
}
