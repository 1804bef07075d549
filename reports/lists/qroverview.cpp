#include "reports/lists/qroverview.h"

#include "model/events/event.h"
#include "model/events/eventlist.h"
#include "model/information/eventinfo.h"
#include "model/vocabulary/formatting.h"
#include "reports/engine/bandlabels.h"

namespace {
constexpr int kNumberWidth = 130;
// Where the eleven number columns of the overview end, and the three of the strength list.
constexpr int kOverviewEnds[] = {691, 871, 1061, 1273, 1506, 1686, 1876, 2067, 2257, 2458, 2649};
constexpr int kStrengthEnds[] = {691, 1030, 1262};
}  // namespace

TqrOverview::TqrOverview() : TReportUnit(true) {
  namespace t = str::qroverview;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 42);
  ColumnHeaderBand1->FrameBottom = true;
  DetailBand1 = AddBand(TBandKind::Detail, 42);
  const TBandLabelPlace event{0, 0, kOverviewEnds[0] - kNumberWidth};
  AddBandCaption(ColumnHeaderBand1, event, LoadStr(t::Event));
  lblEvent = AddBandLabel(DetailBand1, "lblEvent", event);
  const std::pair<const char*, const TStringEntry*> columns[] = {{"lblEntries", &t::Entries},
                                                                 {"lblExcluded", &t::Excluded},
                                                                 {"lblEntered", &t::Entered},
                                                                 {"lblMatches", &t::Matches},
                                                                 {"lblUnscheduled", &t::Unscheduled},
                                                                 {"lblPlayed", &t::Played},
                                                                 {"lblWalkovers", &t::Walkovers},
                                                                 {"lblSets", &t::Sets},
                                                                 {"lblGames", &t::Games},
                                                                 {"lblMinutes", &t::Minutes},
                                                                 {"lblAvgMinutes", &t::Avg}};
  TQRKorvelLabel** values[] = {&lblEntries,     &lblExcluded, &lblEntered,   &lblMatches,
                               &lblUnscheduled, &lblPlayed,   &lblWalkovers, &lblSets,
                               &lblGames,       &lblMinutes,  &lblAvgMinutes};
  for (size_t i = 0; i < std::size(columns); ++i) {
    const TBandLabelPlace place = EndingAt(kOverviewEnds[i], kNumberWidth);
    TQRKorvelLabel* heading = AddBandCaption(ColumnHeaderBand1, place, LoadStr(*columns[i].second));
    if (values[i] == &lblSets)
      FSetsHeading = heading;
    if (values[i] == &lblGames)
      FGamesHeading = heading;
    *values[i] = AddBandLabel(DetailBand1, columns[i].first, place);
  }
}

void TqrOverview::Init(const TEventInfoList* eventInfoList) {
  EventInfoList = eventInfoList;
}

int TqrOverview::RecordCount() const {
  return EventInfoList ? EventInfoList->Count() : 0;
}

void TqrOverview::BeforePrint(bool&) {
  index = 0;
  FSetsHeading->Caption = SetsCaption.isEmpty() ? LoadStr(str::qroverview::Sets) : SetsCaption;
  FGamesHeading->Caption = GamesCaption.isEmpty() ? LoadStr(str::qroverview::Games) : GamesCaption;
  StartRun(LoadStr(str::qroverview::Title));
}

void TqrOverview::NeedData(bool& moreData) {
  moreData = EventInfoList && index < EventInfoList->Count();
  if (!moreData)
    return;
  const TEventInfo* info = EventInfoList->Items(index++);
  lblEvent->Caption = info->EventName;
  const std::pair<TQRKorvelLabel*, int32_t> counts[] = {
      {lblEntries, info->NumEntries},  {lblExcluded, info->NotInDraw},  {lblEntered, info->Entered},
      {lblMatches, info->NumMatches},  {lblUnscheduled, info->NumPlan}, {lblPlayed, info->NumPlayed},
      {lblWalkovers, info->Walkovers}, {lblSets, info->Sets},           {lblGames, info->Games},
      {lblMinutes, info->Minutes}};
  for (const auto& [label, count] : counts)
    label->Caption = QString::number(count);
  lblAvgMinutes->Caption = FloatToStrF(info->AvgMinutes, ffFixed, 5, 2);
}

TqrStrength::TqrStrength() : TReportUnit(true) {
  namespace t = str::qroverview;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 42);
  ColumnHeaderBand1->FrameBottom = true;
  DetailBand1 = AddBand(TBandKind::Detail, 42);
  const TBandLabelPlace event{0, 0, kStrengthEnds[0] - kNumberWidth};
  AddBandCaption(ColumnHeaderBand1, event, LoadStr(t::Event));
  lblEvent = AddBandLabel(DetailBand1, "lblEvent", event);
  AddBandCaption(ColumnHeaderBand1, EndingAt(kStrengthEnds[0], kNumberWidth), LoadStr(t::AvgRank));
  lblAvgRank = AddBandLabel(DetailBand1, "lblAvgRank", EndingAt(kStrengthEnds[0], kNumberWidth));
  AddBandCaption(ColumnHeaderBand1, EndingAt(kStrengthEnds[1], kNumberWidth), LoadStr(t::NumRanked));
  lblNumRanked = AddBandLabel(DetailBand1, "lblNumRanked", EndingAt(kStrengthEnds[1], kNumberWidth));
  AddBandCaption(ColumnHeaderBand1, EndingAt(kStrengthEnds[2], kNumberWidth), LoadStr(t::SetStrength));
  lblSetStrength = AddBandLabel(DetailBand1, "lblSetStrength", EndingAt(kStrengthEnds[2], kNumberWidth));
}

void TqrStrength::Init(const TEventList* eventList) {
  EventList = eventList;
}

int TqrStrength::RecordCount() const {
  return EventList ? EventList->Count() : 0;
}

void TqrStrength::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::qroverview::Title));
}

void TqrStrength::NeedData(bool& moreData) {
  moreData = EventList && index < EventList->Count();
  if (!moreData)
    return;
  TEvent* event = EventList->Items(index++);
  lblEvent->Caption = event->Name;
  lblAvgRank->Caption = FormatFloatOrEmpty(ffFixed, 15, 3, event->Top8AVGRank());
  lblNumRanked->Caption = QString::number(event->NumRanked);
  lblSetStrength->Caption = event->Grading == 0 ? QString() : QString::number(event->Grading);
}
