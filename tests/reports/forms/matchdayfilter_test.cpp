// The filter of the match-sheet prints over the matches of chosen days.
#include "reports/forms/matchdayfilter.h"
#include "model/matches/matchlist.h"
#include "tests/reports/forms/matchsheetfixture.h"

namespace {
// Day 1: two singles quarter-finals at 10:00 on each location's court, a doubles semi-final
// at 14:00 without a court or location, a quarter-final at 23:59 and one at 23:59:30; day 2:
// a singles semi-final (its players not known yet) at 09:00 and the other doubles semi-final
// at 18:00; day 3: the singles final at 12:00.
class MatchDayFilter : public TMatchSheetFixture {
 protected:
  MatchDayFilter() {
    Plan(S(3001), 0, 10, 0, Court1);
    Plan(S(3002), 0, 10, 0, Court2);
    Plan(D(2001), 0, 14, 0);
    Plan(S(3003), 0, 23, 59);
    Plan(S(3004), 0, 23, 59, nullptr, 30);
    Plan(S(2001), 1, 9, 0, Court1);
    Plan(D(2002), 1, 18, 0, Court2);
    Plan(S(1001), 2, 12, 0, Court1);
    Classify();
  }
  QStringList Names(const TMatchDayFilter& filter, std::vector<int> days) const {
    std::vector<const TTournamentDay*> chosen;
    for (int day : days)
      chosen.push_back(Days[day]);
    TMatchList list;
    filter.Collect(T, chosen, list);
    QStringList names;
    for (const TMatch* match : list)
      names << Name(match);
    return names;
  }
  QString Name(const TMatch* match) const {
    return (match->Draw() == Singles ? QStringLiteral("S") : QStringLiteral("D")) +
           QString::number(match->Planning());
  }
};

TEST_F(MatchDayFilter, Switches) {
  S(3002)->SetWinner(1);
  D(2001)->SetScoreStatus(4);  // no match, no winner
  S(3003)->ScoreSheetPrinted = true;
  struct TCase {
    const char* Name;
    std::function<void(TMatchDayFilter&)> Set;
    std::vector<int> Days;
    QStringList Expected;
  };
  const auto T1 = [](int h, int m) { return EncodeTime(h, m, 0, 0); };
  const TCase cases[] = {
      {"the whole day", [](TMatchDayFilter&) {}, {0}, {"S3001", "S3002", "D2001", "S3003", "S3004"}},
      {"23:59 in, 23:59:30 out",
       [&](TMatchDayFilter& f) { f.EndTime = T1(23, 59); },
       {0},
       {"S3001", "S3002", "D2001", "S3003"}},
      {"both ends in",
       [&](TMatchDayFilter& f) {
         f.StartTime = T1(10, 0);
         f.EndTime = T1(14, 0);
       },
       {0},
       {"S3001", "S3002", "D2001"}},
      {"08:00 to 07:00 is empty",
       [&](TMatchDayFilter& f) {
         f.StartTime = T1(8, 0);
         f.EndTime = T1(7, 0);
       },
       {0},
       {}},
      {"completed out", [](TMatchDayFilter& f) { f.SkipCompleted = true; }, {0}, {"S3001", "S3003", "S3004"}},
      {"only a winner out",
       [](TMatchDayFilter& f) { f.SkipWithWinner = true; },
       {0},
       {"S3001", "D2001", "S3003", "S3004"}},
      {"printed out",
       [](TMatchDayFilter& f) { f.SkipPrinted = true; },
       {0},
       {"S3001", "S3002", "D2001", "S3004"}},
      {"unknown out", [](TMatchDayFilter& f) { f.SkipUnknown = true; }, {1}, {"D2002"}},
      {"one event", [&](TMatchDayFilter& f) { f.Event = MD; }, {0, 1}, {"D2001", "D2002"}},
      {"one location",
       [&](TMatchDayFilter& f) { f.Location = North; },
       {0, 1, 2},
       {"S3001", "S2001", "S1001"}},
      {"<None> unticked", [](TMatchDayFilter& f) { f.LocationsOut = {nullptr}; }, {0}, {"S3001", "S3002"}},
      {"a location unticked",
       [&](TMatchDayFilter& f) { f.LocationsOut = {South}; },
       {0},
       {"S3001", "D2001", "S3003", "S3004"}},
      {"an event unticked", [&](TMatchDayFilter& f) { f.EventsOut = {MS}; }, {0, 1}, {"D2001", "D2002"}},
      {"start on the first day, end on the last",
       [&](TMatchDayFilter& f) {
         f.StartTime = T1(12, 0);
         f.EndTime = T1(10, 0);
       },
       {0, 1, 2},
       {"D2001", "S3003", "S3004", "S2001", "D2002"}},
      {"days in the order given", [](TMatchDayFilter&) {}, {2, 1}, {"S1001", "S2001", "D2002"}},
  };
  for (const TCase& c : cases) {
    TMatchDayFilter filter;
    c.Set(filter);
    EXPECT_EQ(Names(filter, c.Days), c.Expected) << c.Name;
  }
}
}  // namespace
