#include "foundation/displayformat.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelservices.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {
QString Span(TDateTime start, TDateTime end) {
  return QStringLiteral("%1-%2").arg(FormatShortTime(start), FormatShortTime(end));
}

// A judo day: mats in the tournament's court order, one schedule using `mats` of them, and
// a block from 09:00 that splits events longer than 90 minutes.
struct TJudoDay {
  explicit TJudoDay(int32_t mats = 4) {
    for (int32_t i = 0; i < mats; ++i) {
      TCourt* mat = b.Court();
      mat->Name = QStringLiteral("Mat %1").arg(i + 1);
      mat->SortOrder = i;
      mat->SetID(i + 1);
    }
    day = t.TournamentDays().Add();
    day->Date = EncodeDate(2025, 3, 8);
    schedule = t.EventSchedules().Add();
    schedule->TournamentDay = day;
    schedule->NumCourts = mats;
    block = t.EventScheduleBlocks().Add();
    block->SetEventSchedule(schedule);
    block->StartTime = Hm(9, 0);
    block->MaxDuration = 90;
  }
  TEvent* Event(int32_t duration, int32_t matches = 10) {
    TEvent* event = b.Event("MS");
    event->SetID(t.Events().Count());
    event->Duration = duration;
    event->TotalMatches = matches;
    event->SetBlock(block);
    return event;
  }
  TEventScheduleItem* Item(TCourt* mat, TDateTime start, TDateTime end) {
    TEventScheduleItem* item = t.EventScheduleItems().Add();
    item->SetBlock(block);
    item->Court = mat;
    item->StartTime = start;
    item->EndTime = end;
    return item;
  }
  TCourt* Mat(int32_t n) const { return t.Courts()[n - 1]; }
  // "Mat 1 09:00-10:30" for each part of the event, in part order; "unplaced" without an item.
  QStringList Placement(TEvent* event) {
    QStringList lines;
    for (TEventPart* part : event->EventParts()) {
      const TEventScheduleItem* item = part->EventScheduleItem();
      lines << (item ? item->Court->Name + QLatin1Char(' ') + Span(item->StartTime, item->EndTime)
                     : QStringLiteral("unplaced"));
    }
    return lines;
  }

  TTournament t;
  TTournamentBuilder b{t};
  TTournamentDay* day = nullptr;
  TEventSchedule* schedule = nullptr;
  TEventScheduleBlock* block = nullptr;
};
}  // namespace

TEST(EventSchedule, LongEventsAreSplitIntoTwoOrFourParts) {
  struct Case {
    int32_t duration, parts, planned, actual;
  } cases[] = {{80, 1, 90, 80},  {90, 1, 90, 90},  {100, 2, 60, 50},
               {181, 2, 90, 90}, {183, 4, 45, 45}, {200, 4, 60, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    TJudoDay d;
    TEvent* event = d.Event(c.duration);
    d.block->MakeSchedule();
    ASSERT_EQ(event->EventParts().Count(), c.parts);
    for (int32_t k = 0; k < c.parts; ++k) {
      const TEventPart* part = event->EventParts()[k];
      EXPECT_EQ(part->PartNr, k + 1);
      EXPECT_EQ(part->TotalParts, c.parts);
      EXPECT_EQ(part->Duration, c.planned);
      EXPECT_EQ(part->ActualDuration, c.actual);
      EXPECT_EQ(part->Block(), d.block);
    }
    // Side by side from the block's start on neighbouring mats.
    QStringList expected;
    for (int32_t k = 1; k <= c.parts; ++k)
      expected << QStringLiteral("Mat %1 ").arg(k) + Span(Hm(9, 0), Hm(9, 0) + c.planned / 1440.0);
    EXPECT_EQ(d.Placement(event), expected);
  }
}

TEST(EventSchedule, EventsWithoutMatchesGetNoPartsAndPartsFollowEachOther) {
  TJudoDay d(1);
  TEvent* empty = d.Event(300, 0);
  TEvent* big = d.Event(60, 10);
  TEvent* small = d.Event(30, 10);
  d.block->MakeSchedule();
  EXPECT_TRUE(empty->EventParts().IsEmpty());
  EXPECT_EQ(d.Placement(big), (QStringList{"Mat 1 09:00-10:00"})) << "longest first";
  EXPECT_EQ(d.Placement(small), (QStringList{"Mat 1 10:00-10:30"}));

  // The generator clears the block first; planning again then gives the same plan.
  d.block->Clear();
  d.block->MakeSchedule();
  EXPECT_EQ(d.t.EventParts().Count(), 2);
  EXPECT_EQ(d.Placement(small), (QStringList{"Mat 1 10:00-10:30"}));
}

TEST(EventSchedule, FreePeriodsOfAMat) {
  TJudoDay d(2);
  d.Item(d.Mat(1), Hm(11, 0), Hm(12, 0));
  d.Item(d.Mat(1), Hm(9, 0), Hm(10, 0));
  d.Item(d.Mat(2), Hm(23, 45), Hm(23, 59));  // starts at the day's end: passed over
  TItemList<TCourt> mats;
  mats.Add(d.Mat(1));
  mats.Add(d.Mat(2));
  d.block->CalculateAvailableCourtTimes(mats);
  QStringList periods;
  for (const TAvailableCourtTime* period : d.block->AvailableCourtTimes())
    periods << period->Court->Name + QLatin1Char(' ') + Span(period->StartTime, period->EndTime);
  EXPECT_EQ(periods, (QStringList{"Mat 1 10:00-11:00", "Mat 1 12:00-23:45", "Mat 2 09:00-23:45"}));
}

TEST(EventSchedule, SplitEventsNeedEnoughNeighbouringMatsAtOneStart) {
  struct Case {
    const char* name;
    int32_t busyMat;  // busy the whole day; 0 none
    QStringList placement;
  } cases[] = {
      {"four free neighbours",
       0,
       {"Mat 1 09:00-09:45", "Mat 2 09:00-09:45", "Mat 3 09:00-09:45", "Mat 4 09:00-09:45"}},
      {"only three neighbours free", 4, {"unplaced", "unplaced", "unplaced", "unplaced"}},
      {"a gap in the middle", 2, {"unplaced", "unplaced", "unplaced", "unplaced"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJudoDay d(5);
    d.schedule->NumCourts = 4;
    if (c.busyMat)
      d.Item(d.Mat(c.busyMat), Hm(9, 0), Hm(23, 45));
    TEvent* event = d.Event(183);
    d.block->MakeSchedule();
    EXPECT_EQ(d.Placement(event), c.placement);
  }
  // Two parts wait for the first time two neighbours are free together.
  TJudoDay d(3);
  d.Item(d.Mat(1), Hm(9, 0), Hm(10, 0));
  d.Item(d.Mat(2), Hm(9, 0), Hm(11, 0));
  d.Item(d.Mat(3), Hm(9, 0), Hm(9, 30));
  TEvent* event = d.Event(100);
  d.block->MakeSchedule();
  EXPECT_EQ(d.Placement(event), (QStringList{"Mat 1 11:00-12:00", "Mat 2 11:00-12:00"}));
}

TEST(EventSchedule, SplittingAnItemRunsItsPartsInTurn) {
  TJudoDay d;
  TRecordingSink sink(d.t);
  TEventScheduleItem* item = d.Item(d.Mat(2), Hm(10, 0), Hm(11, 30));
  TEvent* event = d.Event(90);
  for (int32_t k = 1; k <= 2; ++k) {
    TEventPart* part = d.t.EventParts().Add();
    part->SetEvent(event);
    part->PartNr = k;
    part->Duration = 45;
    part->SetEventScheduleItem(item);
  }
  item->Split();
  EXPECT_EQ(d.Placement(event), (QStringList{"Mat 2 10:00-10:45", "Mat 2 10:45-11:30"}));
  EXPECT_EQ(d.t.EventScheduleItems().Count(), 2);
  EXPECT_EQ(d.t.EventScheduleItems()[1]->Block(), d.block);
  EXPECT_EQ(sink.TakeLines().size(), 3) << "both items and the moved part";
  d.t.EventScheduleItems()[1]->Split();
  EXPECT_TRUE(sink.Lines.isEmpty()) << "one part: nothing to split";
}

TEST(EventSchedule, StartTimesAndSorting) {
  TJudoDay d;
  TEventSchedule* empty = d.t.EventSchedules().Add();
  EXPECT_EQ(FormatShortTime(empty->StartTime()), "09:00");
  EXPECT_EQ(FormatShortTime(empty->EndTime()), "23:00");
  d.block->StartTime = Hm(23, 50);
  EXPECT_EQ(FormatShortTime(d.schedule->StartTime()), "23:45");
  TEventScheduleBlock* early = d.t.EventScheduleBlocks().Add();
  early->SetEventSchedule(d.schedule);
  early->StartTime = Hm(8, 30);
  EXPECT_EQ(FormatShortTime(d.schedule->StartTime()), "08:30");
  d.t.EventScheduleBlocks().Sort();
  EXPECT_EQ(d.t.EventScheduleBlocks()[0], early);
  EXPECT_EQ(d.t.EventSchedules().ItemByDay(d.day), d.schedule);
  EXPECT_EQ(d.t.EventSchedules().ItemByDay(nullptr), nullptr);
  EXPECT_FALSE(d.schedule->IsUsed());
  d.block->StartTime = Hm(9, 0);
  d.Event(60);
  d.block->MakeSchedule();
  EXPECT_TRUE(d.schedule->IsUsed());
  d.schedule->Clear();
  EXPECT_FALSE(d.schedule->IsUsed());
  EXPECT_EQ(d.t.EventParts().Count(), 1) << "parts stay, unplaced";
}

TEST(EventSchedule, DeletingABlockUnlinksEverything) {
  TJudoDay d;
  TEvent* event = d.Event(60);
  d.block->MakeSchedule();
  d.block->SetID(9);
  event->SetID(77);
  TRecordingSink sink(d.t);
  d.block->Delete();
  const QStringList lines = sink.TakeLines();
  const auto at = [&](const char* pattern) {
    return lines.indexOf(QRegularExpression(QString::fromUtf8(pattern)));
  };
  EXPECT_GE(at("delete EventScheduleItem.*"), 0) << lines.join('|').toStdString();
  EXPECT_LT(at("delete EventScheduleItem.*"), at("delete EventPart.*")) << "items, then parts";
  EXPECT_LT(at("delete EventPart.*"), at("save Event 77")) << "then the events lose the block";
  EXPECT_EQ(lines.last(), "delete EventScheduleBlock 9");
  EXPECT_EQ(event->Block(), nullptr);
  EXPECT_TRUE(event->EventParts().IsEmpty());
  EXPECT_TRUE(d.t.EventScheduleItems().IsEmpty());
  EXPECT_TRUE(d.schedule->Blocks().IsEmpty());
}

TEST(EventSchedule, EventStartsFromTheirPlacedParts) {
  TJudoDay d;
  TEvent* event = d.Event(60);
  EXPECT_EQ(event->JudoStartTime(), 0);
  d.block->StartTime = Hm(10, 15);
  d.block->MakeSchedule();
  EXPECT_EQ(event->JudoStartTime(), ComposeDateTime(d.day->Date, Hm(10, 15)));
}

TEST(EventSchedule, CoachCardsPerClubAndDay) {
  struct Case {
    int32_t entries, perCoach, maxCoaches, cards;
  } cases[] = {{5, 2, 4, 3}, {9, 2, 4, 4}, {4, 2, 4, 2}, {0, 2, 4, 0}, {5, 0, 4, 0}, {5, -1, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entries << " per " << c.perCoach);
    TJudoDay d;
    d.t.PlayersPerCoach = c.perCoach;
    d.t.MaxCoaches = c.maxCoaches;
    TClub* club = d.t.Clubs().Add();
    TEvent* planned = d.Event(60);
    TEvent* unplanned = d.b.Event("WS");
    TPlayer* player = d.b.Person("Judoka");
    player->SetClub(club);
    for (int32_t i = 0; i < c.entries; ++i)
      d.b.Entry(planned)->SetPlayer1(player);  // one person, several entries: each counts
    d.b.Entry(unplanned)->SetPlayer1(player);
    EXPECT_EQ(club->JudoPlayers(d.day), c.entries);
    EXPECT_EQ(club->CoachCards(d.day), c.cards);
  }
}
