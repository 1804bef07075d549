#include "scheduling/schedulevalidation.h"

#include "tests/scheduling/schedulecheckfixture.h"
#include "tests/scheduling/settingsfile.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Every check off; a test turns on the one it is about.
TScheduleValidationSettings Only() {
  TScheduleValidationSettings s;
  s.CheckRest = s.CheckSinglesDoubles = s.CheckLateFinish = false;
  s.CheckMaxMatches = s.CheckMaxSingles = s.CheckMaxPerEvent = false;
  s.CheckMultipleLocations = s.CheckAvailability = false;
  return s;
}

// The findings as "reason player match-time comment" lines, in the order they were made.
QStringList Lines(const TScheduleValidation& v) {
  QStringList lines;
  for (const TMatchValidation* f : v.Findings())
    lines << QStringLiteral("%1 %2 %3 %4")
                 .arg(f->Reason)
                 .arg(f->Player ? f->Player->LastName : QStringLiteral("-"))
                 .arg(f->Match ? QString::number(PlanMinuteOfDay(f->Match->PlayTime()) / 60.0)
                               : QStringLiteral("-"))
                 .arg(f->Comment)
                 .trimmed();
  return lines;
}

struct TRun {
  TScheduleCheckFixture& F;
  TScheduleValidationSettings Settings;
  int Day = 1;
  QStringList operator()() const {
    TScheduleValidation v(F.T);
    v.Settings = Settings;
    v.Day = Day == 1 ? F.Day1 : F.Day2;
    v.Run();
    return Lines(v);
  }
};

}  // namespace

TEST(ScheduleValidation, LateFinishThenEarlyStart) {
  struct {
    const char* Name;
    int Hour1, Minute1;  // day 1
    int Hour2, Minute2;  // day 2
    int SelectedDay;
    bool Listed;
  } cases[] = {
      {"19:30 then 09:30, day 1 selected", 19, 30, 9, 30, 1, true},
      {"19:30 then 09:30, day 2 selected", 19, 30, 9, 30, 2, true},
      {"exactly at both bounds", 19, 0, 10, 0, 1, true},
      {"finishing before the late bound", 18, 59, 9, 30, 1, false},
      {"starting after the early bound", 19, 30, 10, 1, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScheduleCheckFixture f;
    TPlayer* a = f.Player("A");
    f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, c.Hour1, c.Minute1));
    f.Match(f.Singles, {a}, {f.Player("C")}, f.At(2, c.Hour2, c.Minute2));
    TScheduleValidationSettings s = Only();
    s.CheckLateFinish = true;
    const QStringList lines = (TRun{f, s, c.SelectedDay}());
    EXPECT_EQ(lines.size(), c.Listed ? 2 : 0) << lines.join('|').toStdString();
    if (c.Listed) {
      EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1 A "))) << lines[0].toStdString();
      EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1 A "))) << lines[1].toStdString();
    }
  }
}

TEST(ScheduleValidation, LateFinishCountsFinishedMatchesAndOrderOfPlayRows) {
  TScheduleCheckFixture f;
  TPlayer* a = f.Player("A");
  TMatch* late = f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, 20));
  late->SetWinner(1);
  late->ProcessWinner();
  f.Match(f.Singles, {a}, {f.Player("C")}, f.At(2, 9));
  // Rows: 3 on day 1 is at or after "OOP After" 2, 1 on day 2 at or before "OOP Before" 2.
  TPlayer* d = f.Player("D");
  f.Row(f.Match(f.Singles, {d}, {f.Player("E")}, 0), 1, 3);
  f.Row(f.Match(f.Singles, {d}, {f.Player("F")}, 0), 2, 1);
  TPlayer* g = f.Player("G");
  f.Row(f.Match(f.Singles, {g}, {f.Player("H")}, 0), 1, 1);
  f.Row(f.Match(f.Singles, {g}, {f.Player("I")}, 0), 2, 1);
  TScheduleValidationSettings s = Only();
  s.CheckLateFinish = true;
  const QStringList lines = (TRun{f, s, 2}());
  EXPECT_EQ(lines, (QStringList{"1 A 20", "1 A 9", "1 D 0", "1 D 0"}));
}

TEST(ScheduleValidation, RestTimeBelowTheMinutesOrWithinTheRows) {
  struct {
    const char* Name;
    int Minutes;  // between the two matches, or -1 for rows
    int32_t Row1, Row2;
    bool Listed;
  } cases[] = {
      {"exactly the rest time apart", 60, 0, 0, false},
      {"a minute short", 59, 0, 0, true},
      {"rows two apart, rest two rows", -1, 3, 5, true},
      {"rows three apart", -1, 3, 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScheduleCheckFixture f;
    f.TwoMatches(c.Minutes, c.Row1, c.Row2);
    TScheduleValidationSettings s = Only();
    s.CheckRest = true;
    const QStringList lines = (TRun{f, s, 1}());
    EXPECT_EQ(lines.size(), c.Listed ? 2 : 0) << lines.join('|').toStdString();
    for (const QString& line : lines)
      EXPECT_TRUE(line.startsWith(QStringLiteral("3 A ")) && line.endsWith(QStringLiteral("Rest Time")));
  }
}

TEST(ScheduleValidation, RestTimeListsEachMatchOnceForThePlayer) {
  // Three matches within the hour break the rest in three pairs; each match is listed once.
  TScheduleCheckFixture f;
  TPlayer* a = f.Player("A");
  f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, 12));
  f.Match(f.Singles, {a}, {f.Player("C")}, f.At(1, 12, 20));
  f.Match(f.Singles, {a}, {f.Player("D")}, f.At(1, 12, 40));
  TScheduleValidationSettings s = Only();
  s.CheckRest = true;
  EXPECT_EQ((TRun{f, s, 1}()).size(), 3);
}

TEST(ScheduleValidation, SinglesAfterDoubles) {
  struct {
    const char* Name;
    int SinglesHour, DoublesHour;
    int32_t SinglesRow, DoublesRow;  // 0: no order-of-play row
    QStringList Expected;
  } cases[] = {
      {"singles at 14:00 after doubles at 12:00",
       14,
       12,
       0,
       0,
       {"2 A 12 Singles after doubles", "2 A 14 Singles after doubles"}},
      {"singles first", 10, 12, 0, 0, {}},
      {"same time: the rows decide",
       0,
       0,
       2,
       1,
       {"2 A 0 Singles after doubles", "2 A 0 Singles after doubles"}},
      {"rows the other way", 0, 0, 1, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScheduleCheckFixture f;
    TPlayer* a = f.Player("A");
    TMatch* singles = f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, c.SinglesHour));
    TMatch* doubles =
        f.Match(f.Doubles, {a, f.Player("C")}, {f.Player("D"), f.Player("E")}, f.At(1, c.DoublesHour));
    if (c.SinglesRow) {
      f.Row(singles, 1, c.SinglesRow);
      f.Row(doubles, 1, c.DoublesRow);
    }
    TScheduleValidationSettings s = Only();
    s.CheckSinglesDoubles = true;
    TScheduleValidation v(f.T);
    v.Settings = s;
    v.Day = f.Day1;
    v.Run();
    EXPECT_EQ(Lines(v), c.Expected);
    if (!c.Expected.isEmpty()) {
      EXPECT_EQ(v.Findings()[0]->Match, doubles);
      EXPECT_EQ(v.Findings()[1]->Match, singles);
    }
  }
}

TEST(ScheduleValidation, LimitsAreMoreThanTheirNumber) {
  TScheduleCheckFixture f;
  TPlayer* a = f.Player("A");
  // A round robin gives A two matches of one entry in the singles event.
  TDraw* group = f.B.RoundRobin(f.Singles, 3);
  TPlayer* players[] = {a, f.Player("B"), f.Player("C")};
  for (int32_t row = 1; row <= 3; ++row)
    group->MatchByPlanning(row * 1000)->Entry()->SetPlayer1(players[row - 1]);
  int hour = 10;
  for (TMatch* cell : group->Matches())
    if (cell->IsMatch() && (cell->Player1() == a || cell->Player3() == a))
      cell->SetPlayTime(f.At(1, hour++));
  ASSERT_EQ(hour, 12);
  f.Match(f.Doubles, {a, f.Player("D")}, {f.Player("E"), f.Player("F")}, f.At(1, 15));

  struct {
    const char* Name;
    bool MaxMatches, MaxSingles, MaxPerEvent;
    int32_t Limit;
    QStringList Expected;
  } cases[] = {
      {"three matches, limit two", true, false, false, 2, {"5 A - 3 Matches"}},
      {"three matches, limit three", true, false, false, 3, {}},
      {"two singles, limit one", false, true, false, 1, {"6 A - 2 Singles matches"}},
      {"two in the singles event, limit one", false, false, true, 1, {"7 A - 2 Matches in Men's Singles"}},
      {"all three, limit two", true, true, true, 2, {"5 A - 3 Matches"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScheduleValidationSettings s = Only();
    s.CheckMaxMatches = c.MaxMatches;
    s.CheckMaxSingles = c.MaxSingles;
    s.CheckMaxPerEvent = c.MaxPerEvent;
    s.MaxMatches = s.MaxSingles = s.MaxPerEvent = c.Limit;
    TScheduleValidation v(f.T);
    v.Settings = s;
    v.Day = f.Day1;
    v.Run();
    EXPECT_EQ(Lines(v), c.Expected);
    for (const TMatchValidation* finding : v.Findings()) {
      EXPECT_EQ(finding->Match, nullptr);
      EXPECT_EQ(finding->NumMatches, finding->Reason == vrMaxMatches ? 3 : 2);
      EXPECT_EQ(finding->Event, finding->Reason == vrMaxPerEvent ? f.Singles : nullptr);
    }
  }
}

TEST(ScheduleValidation, SeveralLocationsListEveryMatchOfTheDay) {
  TScheduleCheckFixture f;
  TLocation* north = f.B.Location();
  north->Name = QStringLiteral("North");
  TLocation* south = f.B.Location();
  south->Name = QStringLiteral("South");
  TPlayer* a = f.Player("A");
  f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, 10))->SetCourt(f.B.Court(north));
  f.Match(f.Singles, {a}, {f.Player("C")}, f.At(1, 13))->SetCourt(f.B.Court(south));
  f.Match(f.Singles, {a}, {f.Player("D")}, f.At(1, 16));  // no location: listed, not counted
  TPlayer* e = f.Player("E");
  f.Match(f.Singles, {e}, {f.Player("F")}, f.At(1, 10))->SetCourt(f.B.Court(north));
  f.Match(f.Singles, {e}, {f.Player("G")}, f.At(1, 16));
  TScheduleValidationSettings s = Only();
  s.CheckMultipleLocations = true;
  EXPECT_EQ((TRun{f, s, 1}()), (QStringList{"8 A 10 Playing on multiple locations [North]",
                                            "8 A 13 Playing on multiple locations [South]",
                                            "8 A 16 Playing on multiple locations []"}));
}

TEST(ScheduleValidation, AvailabilityOnePerBlockingRecord) {
  struct {
    const char* Name;
    int MatchHour;
    std::vector<std::pair<int, int>> Blocked;  // (day, hour) blocked for an hour, one record each
    int Expected;
  } cases[] = {
      {"blocked at the match's slot", 10, {{1, 10}}, 1},
      {"two records blocking it", 10, {{1, 10}, {1, 10}}, 2},
      {"blocked later that day", 10, {{1, 14}}, 0},
      {"blocked on the other day", 10, {{2, 10}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScheduleCheckFixture f;
    TPlayer* a = f.Player("A");
    f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, c.MatchHour));
    for (const auto& [day, hour] : c.Blocked) {
      TAvailabilityList records;
      Block(f.T, records, (day == 1 ? f.Day1 : f.Day2)->Date, Hm(hour, 0), Hm(hour + 1, 0));
      a->Availability().Add(records[0]);
    }
    TScheduleValidationSettings s = Only();
    s.CheckAvailability = true;
    const QStringList lines = (TRun{f, s, 1}());
    EXPECT_EQ(lines.size(), c.Expected);
    for (const QString& line : lines)
      EXPECT_EQ(line, QStringLiteral("9 A 10 Not available"));
  }
}

TEST(ScheduleValidation, GroupsOfTheChecksThatRan) {
  TScheduleCheckFixture f;
  TScheduleValidation v(f.T);
  v.Settings = Only();
  v.Day = f.Day1;
  v.Run();
  EXPECT_EQ(v.Findings().Count(), 0);
  EXPECT_TRUE(v.Groups().empty());

  v.Settings = TScheduleValidationSettings();
  v.Run();
  EXPECT_EQ(v.Groups(), (std::vector<int32_t>{1, 3, 2, 5, 6, 7, 8, 9}));
  EXPECT_EQ(TScheduleValidation::GroupHeader(v.Groups()[0]), QStringLiteral("Late Finish - Early Start"));

  // Without a day the checks find nothing, though a match breaks every rest.
  TPlayer* a = f.Player("A");
  f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, 10));
  f.Match(f.Singles, {a}, {f.Player("C")}, f.At(1, 10));
  v.Day = nullptr;
  v.Run();
  EXPECT_EQ(v.Findings().Count(), 0);
  v.SelectDay(f.Day2->Date + 0.5);
  EXPECT_EQ(v.Day, f.Day2);
  v.SelectDay(0);
  EXPECT_EQ(v.Day, f.Day1) << "the first day when none matches";
  v.Run();
  EXPECT_EQ(v.Count(vrRestTime), 2);
}

TEST(ScheduleValidation, SettingsDefaultsAndRoundTrip) {
  TSettingsFile file;
  TScheduleValidationSettings loaded;
  loaded.RestTime = 5;
  loaded.Load(file.Settings());
  EXPECT_EQ(loaded.RestTime, 60);
  EXPECT_EQ(loaded.LateAfter, 19 * 60);
  EXPECT_EQ(loaded.LateBefore, 10 * 60);
  EXPECT_EQ(loaded.MaxMatches, 2);
  EXPECT_EQ(loaded.MaxSingles, 1);
  EXPECT_TRUE(loaded.CheckAvailability);

  TScheduleValidationSettings changed;
  changed.SVDate = EncodeDate(2025, 6, 3);
  changed.CheckRest = false;
  changed.RestTime = 95;
  changed.LateAfter = 21 * 60 + 15;
  changed.LateBefore = 8 * 60 + 45;
  changed.LateAfterOOP = 4;
  changed.MaxPerEvent = 7;
  changed.CheckMultipleLocations = false;
  changed.Store(file.Settings());
  TScheduleValidationSettings again;
  again.Load(file.Settings());
  EXPECT_EQ(again.SVDate, changed.SVDate);
  EXPECT_FALSE(again.CheckRest);
  EXPECT_EQ(again.RestTime, 95);
  EXPECT_EQ(again.LateAfter, 21 * 60 + 15);
  EXPECT_EQ(again.LateBefore, 8 * 60 + 45);
  EXPECT_EQ(again.LateAfterOOP, 4);
  EXPECT_EQ(again.MaxPerEvent, 7);
  EXPECT_FALSE(again.CheckMultipleLocations);

  // A limit of 0 in the file would flag every player; the control shows at least 1.
  file.Settings().SetSettingInteger(QStringLiteral("CheckMaxMatchesNr"), 0);
  again.Load(file.Settings());
  EXPECT_EQ(again.MaxMatches, 1);
}

TEST(ScheduleValidation, SettingsNameTheDayChecked) {
  TScheduleCheckFixture f;
  TSettingsFile file;
  TScheduleValidation v(f.T);
  v.LoadSettings(file.Settings());
  EXPECT_EQ(v.Day, f.Day1) << "no day stored: the first";
  v.Day = f.Day2;
  v.StoreSettings(file.Settings());
  TScheduleValidation again(f.T);
  again.LoadSettings(file.Settings());
  EXPECT_EQ(again.Day, f.Day2);
  EXPECT_EQ(again.Settings.SVDate, f.Day2->Date);
}

TEST(ScheduleValidation, RowsOfTheList) {
  TScheduleCheckFixture f;
  TPlayer* a = f.Player("A");
  TMatch* played = f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, 10));
  played->RoundName = QStringLiteral("Final");
  played->SetWinner(1);
  played->ProcessWinner();
  f.Match(f.Singles, {a}, {f.Player("C")}, f.At(1, 11));
  f.Match(f.Singles, {a}, {f.Player("D")}, f.At(1, 12));
  TScheduleValidation v(f.T);
  v.Settings = Only();
  v.Settings.CheckMaxMatches = true;
  v.Settings.MaxMatches = 1;
  v.Settings.CheckRest = true;
  v.Settings.RestTime = 90;
  v.Day = f.Day1;
  v.Run();
  ASSERT_EQ(v.Findings().Count(), 3);  // the finished match does not count
  const TScheduleRow rest = v.Row(0);
  EXPECT_EQ(rest.Image, TScheduleRowImage::Match);
  EXPECT_EQ(rest.Name, a->FLName());
  EXPECT_EQ(rest.Draw, v.Findings()[0]->Match->Draw()->DrawName());
  EXPECT_TRUE(rest.Draw.startsWith(f.Singles->Name));
  EXPECT_FALSE(rest.Time.isEmpty());
  EXPECT_EQ(rest.Comment, QStringLiteral("Rest Time"));
  const TScheduleRow limit = v.Row(2);
  EXPECT_EQ(limit.Image, TScheduleRowImage::Player);
  EXPECT_TRUE(limit.Draw.isEmpty() && limit.Round.isEmpty() && limit.Time.isEmpty());
  EXPECT_EQ(limit.Comment, QStringLiteral("2 Matches"));
  const TScheduleRow finished = ScheduleRow(a, played);
  EXPECT_EQ(finished.Image, TScheduleRowImage::Finished);
  EXPECT_EQ(finished.Round, QStringLiteral("Final"));
}

TEST(ScheduleValidation, EveryDayAddsUp) {
  TScheduleCheckFixture f;
  TPlayer* a = f.Player("A");
  for (int day : {1, 2}) {
    f.Match(f.Singles, {a}, {f.Player("B")}, f.At(day, 10));
    f.Match(f.Singles, {a}, {f.Player("C")}, f.At(day, 10, 30));
  }
  TScheduleValidation v(f.T);
  v.Settings.MaxMatches = 1;
  EXPECT_EQ(v.CountOnEveryDay({vrRestTime}), 4);
  EXPECT_EQ(v.CountOnEveryDay({vrMaxMatches}), 2);
  EXPECT_EQ(v.CountOnEveryDay({vrLateFinish, vrAvailability}), 0);
}
